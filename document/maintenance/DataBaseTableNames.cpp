// FixDXF14TableNames: table names as old DXF readers take them.

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "document/DataBase.h"
#include "document/layers/LayerList.h"
#include "document/maintenance/TableNameRules.h"
#include "document/tables/NamedTableEntry.h"

namespace {

// Line types are records, not entries: their names are kept apart here, with
// the same "$" rule as the tables' (a fixed name of another line type would
// make two line types of one name).
bool FixLineTypeNames(KxLineTypeTable& lineTypes) {
  bool renamed = false;
  for (int index = 0; index < lineTypes.GetCount(); ++index) {
    KxLineTypeRecord& record = *lineTypes.GetAt(index);
    CString name = record.GetName();
    if (!FixDXF14Name(name)) continue;
    for (int tries = lineTypes.GetCount(); tries > 0; --tries) {
      const int holder = lineTypes.FindName(name);
      if (holder < 0 || holder == index) {
        renamed = record.SetName(name) || renamed;
        break;
      }
      name += u'$';
    }
  }
  return renamed;
}

bool FixEntryNames(KxNamedTableBase& table) {
  bool renamed = false;
  for (CKxObject& entry : KxLiveMembers<CKxObject>(table)) {
    CString name = KxTableEntryName(&entry);
    if (FixDXF14Name(name)) renamed = KxRenameTableEntryUnique(table, entry, name) || renamed;
  }
  return renamed;
}

}  // namespace

void CQUARNDataBase::FixDXF14TableNames() {
  if (m_tables.IsReleased()) return;
  bool renamed = FixLineTypeNames(m_tables.GetLineTypes());
  for (KxNamedTableBase* table :
       {static_cast<KxNamedTableBase*>(&GetLayers()), static_cast<KxNamedTableBase*>(&GetTextStyles()),
        static_cast<KxNamedTableBase*>(&GetDimStyles()), static_cast<KxNamedTableBase*>(&GetBlocks())}) {
    renamed = FixEntryNames(*table) || renamed;
  }
  if (renamed) SetModifiedFlag(TRUE);
}
