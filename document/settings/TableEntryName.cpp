#include "document/settings/TableEntryName.h"

#include "core/object/ObList.h"

CKxObject* KxFindTableEntry(const CKxObList& table, const CString& name) {
  for (POSITION pos = table.GetHeadPosition(); pos;) {
    CKxObject* member = table.GetNext(pos);
    const auto* entry = dynamic_cast<const KxNamedTableEntry*>(member);
    if (entry && entry->GetTableEntryName().CompareNoCase(name.GetString()) == 0) return member;
  }
  return nullptr;
}

CString KxTableEntryName(const CKxObject* entry) {
  const auto* named = dynamic_cast<const KxNamedTableEntry*>(entry);
  return named ? named->GetTableEntryName() : CString();
}
