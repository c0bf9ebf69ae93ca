#include "core/automation/TypeLibrary.h"

#include <memory>

#include "typelib/generated/library.h"

KxTypeLibrary::KxTypeLibrary(const KxLibraryDesc& library) : m_library(library) {
  m_typeInfos.reserve(library.interfaceCount);
  for (UINT i = 0; i < library.interfaceCount; ++i)
    m_typeInfos.push_back(KxTypeInfo::Create(*library.interfaces[i], library));
}

KxTypeLibrary::~KxTypeLibrary() {
  for (KxTypeInfo* info : m_typeInfos) info->Release();
}

KxTypeInfo* KxTypeLibrary::Find(REFIID iid) const {
  for (KxTypeInfo* info : m_typeInfos)
    if (info->Description().iid == iid) return info;
  return nullptr;
}

namespace {

struct ModuleCache {
  std::unique_ptr<KxTypeLibrary> library;
  LCID lcid = static_cast<LCID>(-1);
};

ModuleCache& Cache() {
  // Never destroyed: objects that live in statics of their own may still
  // reach it while the program exits.
  static ModuleCache& cache = *new ModuleCache;
  return cache;
}

}  // namespace

bool KxLoadTypeInfos(LCID lcid) {
  ModuleCache& cache = Cache();
  if (cache.library && cache.lcid == lcid) return true;
  KxReleaseTypeInfos();
  cache.library = std::make_unique<KxTypeLibrary>(QuarnTypeLibrary);
  cache.lcid = QuarnTypeLibrary.lcid;
  return true;
}

void KxReleaseTypeInfos() { Cache().library.reset(); }

LCID KxGetTypeLibLcid() { return Cache().lcid; }

ITypeInfo* KxGetCachedTypeInfo(REFIID iid) {
  const ModuleCache& cache = Cache();
  return cache.library ? cache.library->Find(iid) : nullptr;
}
