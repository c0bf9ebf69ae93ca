#include "document/defaults/DefaultTables.h"

#include <memory>

#include "core/object/ObjectFactory.h"
#include "core/object/ObjectKind.h"
#include "core/object/ObjectRef.h"
#include "document/defaults/BlockTableServices.h"
#include "document/defaults/DefaultTableEntry.h"
#include "document/tables/NamedTable.h"
#include "document/tables/NamedTableEntry.h"

namespace {

struct ReleaseCreated {
  void operator()(CObject* object) const {
    if (auto* drawingObject = KxObjectAs<CKxObject>(object)) {
      drawingObject->ExternalRelease();
    } else {
      delete object;
    }
  }
};

// A new object of the class registered for typeCode, named name; null when
// no class is registered or the one registered is no named table entry.
CKxObject* CreateRegisteredEntry(DWORD typeCode, const CString& name) {
  const KxObjectFactory factory = KxFindObjectFactory(typeCode);
  if (!factory) return nullptr;
  std::unique_ptr<CObject, ReleaseCreated> created(factory());
  auto* object = KxObjectAs<CKxObject>(created.get());
  KxNamedTableEntry* entry = KxNamedTableEntry::Of(object);
  if (!entry || !entry->SetTableEntryName(name)) return nullptr;
  created.release();
  return object;
}

}  // namespace

CKxObject* KxFindOrCreateTableEntry(KxNamedTableBase& table, const CString& name, DWORD typeCode,
                                    const char16_t* typeName) {
  if (CKxObject* found = table.FindEntry(name)) return found;
  KxObjectRef<CKxObject> entry(CreateRegisteredEntry(typeCode, name));
  if (!entry) entry.reset(new CKxDefaultTableEntry(typeCode, typeName, name));
  if (!table.Add(entry.get())) return nullptr;
  return entry.release();
}

void KxCreateDefaultDimBlocks(KxNamedTable<CKxBlock>& blocks) {
  if (const auto create = KxGetBlockTableServices().createDefaultDimBlocks) {
    create(blocks);
    return;
  }
  for (const char16_t* name : {kKxDefaultDimBlockName, kKxNoneDimBlockName}) {
    KxFindOrCreateTableEntry(blocks, name, kxTypeBlock, u"KXBLOCK");
  }
}
