#include "document/defaults/DefaultTables.h"

#include "core/object/ObList.h"
#include "core/object/ObjectFactory.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/settings/TableEntryName.h"

CKxObject* KxFindOrCreateTableEntry(CKxObList& table, const CString& name, DWORD typeCode, const CString& typeName) {
  if (CKxObject* found = KxFindTableEntry(table, name)) return found;
  auto* entry = new CKxDefaultTableEntry(typeCode, typeName, name);
  table.Add(entry);
  return entry;
}

void KxCreateDefaultDimBlocks(CKxObList& blocks) {
  for (const char16_t* name : {kKxDefaultDimBlockName, kKxNoneDimBlockName}) {
    KxFindOrCreateTableEntry(blocks, name, kxTypeBlock, u"KXBLOCK");
  }
}
