#include "annotation/blocks/BlockList.h"

#include <iterator>

#include "annotation/blocks/Block.h"
#include "core/object/ObjectRef.h"

IMPLEMENT_DYNCREATE(CKxBlockList, CKxObList)

CKxBlockList::CKxBlockList() : CKxObList(10) { EnableAutomation(); }

CKxBlockList::~CKxBlockList() = default;

void CKxBlockList::Index(CKxObject* object) {
  if (auto* block = dynamic_cast<CKxBlock*>(object)) m_index[block->GetName().Str()] = block;
}

void CKxBlockList::Unindex(const CKxObject* object) {
  // Every entry, not only the present name's: a block renamed without
  // RenameIndex must not leave an entry behind that points at nothing.
  std::erase_if(m_index, [&](const auto& entry) { return entry.second == object; });
}

POSITION CKxBlockList::Add(CKxObject* object) {
  const POSITION position = CKxObList::Add(object);
  if (position) Index(object);
  return position;
}

POSITION CKxBlockList::AddTail(CKxObject* object) {
  const POSITION position = CKxObList::AddTail(object);
  if (position) Index(object);
  return position;
}

void CKxBlockList::RemoveAt(POSITION position) {
  if (position) Unindex(GetAt(position));
  CKxObList::RemoveAt(position);
}

void CKxBlockList::RemoveAll() {
  m_index.clear();
  CKxObList::RemoveAll();
}

void CKxBlockList::ReleaseAll() {
  m_index.clear();
  CKxObList::ReleaseAll();
}

CKxBlock* CKxBlockList::FindBlock(const CString& name) const {
  if (const auto hit = m_index.find(name.Str()); hit != m_index.end() && hit->second) {
    return hit->second->IsDeleted() ? nullptr : hit->second;
  }
  for (POSITION pos = GetHeadPosition(); pos;) {
    auto* block = dynamic_cast<CKxBlock*>(GetNext(pos));
    if (block && block->GetName().CompareNoCase(name.GetString()) == 0) return block;
  }
  return nullptr;
}

IDispatch* CKxBlockList::FindBlockDispatch(const CString& name) const {
  CKxBlock* block = FindBlock(name);
  return block ? block->GetIDispatch(FALSE) : nullptr;
}

void CKxBlockList::RenameIndex(const CString& oldName, const CString& newName) {
  if (oldName.CompareNoCase(newName.GetString()) == 0) return;
  CKxBlock* block = FindBlock(oldName);
  if (!block) return;
  if (const auto taken = m_index.find(newName.Str()); taken != m_index.end() && taken->second) return;
  m_index.erase(oldName.Str());
  m_index[newName.Str()] = block;
}

CKxBlock* KxFindBlock(const CKxObList& table, const CString& name) {
  if (const auto* indexed = dynamic_cast<const CKxBlockList*>(&table)) return indexed->FindBlock(name);
  for (POSITION pos = table.GetHeadPosition(); pos;) {
    auto* block = dynamic_cast<CKxBlock*>(table.GetNext(pos));
    if (block && block->GetName().CompareNoCase(name.GetString()) == 0) return block;
  }
  return nullptr;
}
