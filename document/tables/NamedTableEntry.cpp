/*
 * Reaches an object's named-entry side by dynamic_cast, so a class becomes an entry by deriving
 * from KxNamedTableEntry, with no list of kinds here.
 */
#include "document/tables/NamedTableEntry.h"

#include "core/object/Object.h"

KxNamedTableEntry* KxNamedTableEntry::Of(CKxObject* object) { return dynamic_cast<KxNamedTableEntry*>(object); }

const KxNamedTableEntry* KxNamedTableEntry::Of(const CKxObject* object) { return Of(const_cast<CKxObject*>(object)); }

CString KxTableEntryName(const CKxObject* entry) {
  const KxNamedTableEntry* named = KxNamedTableEntry::Of(entry);
  return named ? named->GetTableEntryName() : CString();
}
