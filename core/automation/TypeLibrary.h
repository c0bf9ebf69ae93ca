#pragma once

// The type information of every interface of a description, made once and
// handed out by interface id; and the module's own cache of it, from which
// every automation object of the system answers GetTypeInfo, GetIDsOfNames
// and Invoke.

#include <vector>

#include "core/automation/TypeInfo.h"
#include "typelib/runtime/DispatchTable.h"

class KxTypeLibrary {
 public:
  explicit KxTypeLibrary(const KxLibraryDesc& library);
  KxTypeLibrary(const KxTypeLibrary&) = delete;
  KxTypeLibrary& operator=(const KxTypeLibrary&) = delete;
  ~KxTypeLibrary();

  // No reference added; null for an interface the description lacks.
  KxTypeInfo* Find(REFIID iid) const;
  const KxLibraryDesc& Description() const { return m_library; }
  const std::vector<KxTypeInfo*>& TypeInfos() const { return m_typeInfos; }

 private:
  const KxLibraryDesc& m_library;
  std::vector<KxTypeInfo*> m_typeInfos;  // one reference each
};

// --- the module's cache --------------------------------------------------------
// Builds the cache of the module's own description unless it already holds it
// for locale lcid; true when the cache holds the library afterwards. The cache
// takes the library's own locale, whatever was asked for.
bool KxLoadTypeInfos(LCID lcid);
// Releases the cache; type information handed out lives on through its
// holders' references.
void KxReleaseTypeInfos();
// The locale of the cached library; -1 (all bits set) before the first load.
LCID KxGetTypeLibLcid();
// No reference added; null while the cache is empty or for an unknown id.
ITypeInfo* KxGetCachedTypeInfo(REFIID iid);
