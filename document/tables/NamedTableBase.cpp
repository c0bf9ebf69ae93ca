/*
 * Keeps a hash index of named members beside the object list, so that finding a name needs no walk
 * over all members. Every change to the list passes through Join, Leave or LeaveAll, which update
 * the index only while it is in step. Once a rename or an untraceable departure has put it out of
 * step, the next look-up rebuilds it from the list in Refile. Candidates from the index are then
 * checked for erasure, kind and present name, and list order settles ties.
 */
#include "document/tables/NamedTableBase.h"

#include <algorithm>

#include "core/object/Primary.h"
#include "core/util/ValueScope.h"
#include "document/tables/NameKey.h"
#include "document/tables/NamedTableEntry.h"
#include "document/xref/ExternalReferences.h"

IMPLEMENT_DYNAMIC(KxNamedTableBase, CKxObList)

namespace {

bool IsOfKind(const CKxObject* member, const CRuntimeClass* kind) { return !kind || member->IsKindOf(kind); }

}  // namespace

// Starting at the current rename count puts the empty index in step, so the first members to join
// are filed at once.
KxNamedTableBase::KxNamedTableBase(const CRuntimeClass* spelledKind)
    : CKxObList(kBlockSize), m_spelledKind(spelledKind), m_renamesFiled(KxNamedTableEntry::GetRenameCount()) {}

// The members go while the indexes still exist: their leaving is counted.
KxNamedTableBase::~KxNamedTableBase() { ReleaseAllIfOwner(); }

POSITION KxNamedTableBase::Add(CKxObject* object) {
  const INT_PTR before = GetCountAll();
  const POSITION position = CKxObList::Add(object);
  if (!position) return position;
  if (GetCountAll() > before) {
    Join(object, true);
  } else {
    // An owned member added again keeps its place and takes its spelling anew.
    Spell(object);
  }
  return position;
}

POSITION KxNamedTableBase::AddTail(CKxObject* object) {
  const POSITION position = CKxObList::AddTail(object);
  if (position) Join(object, true);
  return position;
}

// A move inserts the member anew before its old node leaves: it joins without
// a spelling, and so leaves the spelling index, as a move does.
POSITION KxNamedTableBase::InsertAfter(POSITION position, CKxObject* object) {
  const POSITION inserted = CKxObList::InsertAfter(position, object);
  if (inserted) Join(object, false);
  return inserted;
}

POSITION KxNamedTableBase::InsertBefore(POSITION position, CKxObject* object) {
  const POSITION inserted = CKxObList::InsertBefore(position, object);
  if (inserted) Join(object, false);
  return inserted;
}

void KxNamedTableBase::RemoveAt(POSITION position) {
  // The member is read and unfiled first, because the position no longer leads to it once the node
  // is gone.
  if (position) Leave(GetAt(position));
  CKxObList::RemoveAt(position);
}

void KxNamedTableBase::RemoveAll() {
  if (!m_releasing) LeaveAll();
  CKxObList::RemoveAll();
}

// The list's release ends in RemoveAll, when the members may be gone already.
void KxNamedTableBase::ReleaseAll() {
  LeaveAll();
  const KxValueScope releasing(m_releasing, true);
  CKxObList::ReleaseAll();
}

void KxNamedTableBase::Join(CKxObject* member, bool spell) {
  KxNamedTableEntry* entry = KxNamedTableEntry::Of(member);
  if (!entry) return;
  ++entry->m_tables;
  if (spell) Spell(member);
  // An index out of step is left alone: the next look-up refiles from the list, which already
  // holds this member.
  if (IsInStep()) m_byKey[KxEntryNameKey(entry->GetTableEntryName())].push_back(member);
}

void KxNamedTableBase::Leave(CKxObject* member) {
  KxNamedTableEntry* entry = KxNamedTableEntry::Of(member);
  if (!entry) return;
  if (entry->m_tables > 0) --entry->m_tables;
  Unspell(member);
  if (!IsInStep()) return;
  // The search uses the present name. If that changed without a note, the pointer is still filed
  // under the old key, and m_stale makes LiveUnder clear the index before it can follow that
  // pointer.
  const auto filed = m_byKey.find(KxEntryNameKey(entry->GetTableEntryName()));
  if (filed != m_byKey.end()) {
    std::vector<CKxObject*>& members = filed->second;
    if (const auto at = std::find(members.begin(), members.end(), member); at != members.end()) {
      // Only one filing goes. During a move the member is filed twice, and the other filing stands
      // for its new node.
      members.erase(at);
      if (members.empty()) m_byKey.erase(filed);
      return;
    }
  }
  // Renamed without a note: only filing afresh finds where it stood.
  m_stale = true;
}

void KxNamedTableBase::LeaveAll() {
  const kxCObList& members = GetMembers();
  for (POSITION pos = members.GetHeadPosition(); pos;) {
    KxNamedTableEntry* entry = KxNamedTableEntry::Of(static_cast<CKxObject*>(members.GetNext(pos)));
    if (entry && entry->m_tables > 0) --entry->m_tables;
  }
  m_spellings.clear();
  m_byKey.clear();
  // The emptied index counts as in step with the list about to be emptied, so a look-up does not
  // refile from departing members.
  m_renamesFiled = KxNamedTableEntry::GetRenameCount();
  m_stale = false;
}

void KxNamedTableBase::Spell(CKxObject* member) {
  if (!m_spelledKind || !member->IsKindOf(m_spelledKind)) return;
  m_spellings[KxTableEntryName(member).Str()] = member;
}

void KxNamedTableBase::Unspell(CKxObject* member) {
  if (!m_spelledKind || !member->IsKindOf(m_spelledKind)) return;
  m_spellings.erase(KxTableEntryName(member).Str());
  // A spelling left from an older name must not outlive the membership.
  std::erase_if(m_spellings, [&](const auto& spelling) { return spelling.second == member; });
}

// The rename count is shared by all tables. If this one filed its names at count 7 and an entry in
// another table is renamed, the count becomes 8 and this table refiles too.
bool KxNamedTableBase::IsInStep() const { return !m_stale && m_renamesFiled == KxNamedTableEntry::GetRenameCount(); }

void KxNamedTableBase::Refile() const {
  m_byKey.clear();
  const kxCObList& members = GetMembers();
  for (POSITION pos = members.GetHeadPosition(); pos;) {
    auto* member = static_cast<CKxObject*>(members.GetNext(pos));
    if (const KxNamedTableEntry* entry = KxNamedTableEntry::Of(member)) {
      m_byKey[KxEntryNameKey(entry->GetTableEntryName())].push_back(member);
    }
  }
  m_renamesFiled = KxNamedTableEntry::GetRenameCount();
  m_stale = false;
}

std::vector<CKxObject*> KxNamedTableBase::LiveUnder(const Key& key, const CRuntimeClass* kind) const {
  if (!IsInStep()) Refile();
  std::vector<CKxObject*> live;
  const auto filed = m_byKey.find(key);
  if (filed == m_byKey.end()) return live;
  for (CKxObject* member : filed->second) {
    if (member->IsDeleted() || !IsOfKind(member, kind)) continue;
    // A name changed without a note no longer counts under its old key.
    if (KxEntryNameKey(KxTableEntryName(member)) != key) continue;
    // A member filed twice is taken once, so it does not look like a tie between two members.
    if (std::find(live.begin(), live.end(), member) == live.end()) live.push_back(member);
  }
  return live;
}

CKxObject* KxNamedTableBase::FirstInListOrder(const std::vector<CKxObject*>& members) const {
  // Only a real tie costs a walk over the list.
  if (members.size() < 2) return members.empty() ? nullptr : members.front();
  for (POSITION pos = GetHeadPosition(); pos;) {
    CKxObject* member = GetNext(pos);
    if (std::find(members.begin(), members.end(), member) != members.end()) return member;
  }
  return nullptr;
}

CKxObject* KxNamedTableBase::FindEntry(const CString& name, const CRuntimeClass* kind) const {
  return FirstInListOrder(LiveUnder(KxSearchNameKey(name), kind));
}

CKxObject* KxNamedTableBase::LookUp(const CString& name, const CRuntimeClass* kind) const {
  // A null kind skips the spelling index, even in a table whose m_spelledKind is null as well.
  if (kind && kind == m_spelledKind) {
    if (const auto spelled = m_spellings.find(name.Str()); spelled != m_spellings.end()) {
      return spelled->second->IsDeleted() ? nullptr : spelled->second;
    }
  }
  return FindEntry(name, kind);
}

CKxObject* KxNamedTableBase::FindEntryByHandle(const CString& handle, const CRuntimeClass* kind) const {
  for (POSITION pos = GetHeadPosition(); pos;) {
    CKxObject* member = GetNext(pos);
    // The CKxPrimary test makes the cast below valid, also when kind is null.
    if (!member || !IsOfKind(member, kind) || !member->IsKindOf(RUNTIME_CLASS(CKxPrimary))) continue;
    if (static_cast<const CKxPrimary*>(member)->GetHandle().CompareNoCase(handle.GetString()) == 0) return member;
  }
  return nullptr;
}

CKxObject* KxNamedTableBase::GetEntryAt(INT_PTR index, const CRuntimeClass* kind) const {
  const POSITION position = FindIndex(index);
  CKxObject* member = position ? GetAt(position) : nullptr;
  return member && IsOfKind(member, kind) ? member : nullptr;
}

KxDocumentInterface* KxNamedTableBase::GetEntryDocument() const { return KxExternalReferences::RootOf(GetDocument()); }

void KxNamedTableBase::MoveSpelling(const CString& oldName, const CString& newName) {
  // From "Walls" to "WALLS" nothing moves, as the case-free look-up still finds the member. From
  // "Walls" to "Doors" the index still holds "Walls", so LookUp finds the member by its old
  // spelling, which is then replaced by "Doors".
  if (!m_spelledKind || oldName.CompareNoCase(newName.GetString()) == 0) return;
  CKxObject* member = LookUp(oldName, m_spelledKind);
  if (!member || m_spellings.contains(newName.Str())) return;
  m_spellings.erase(oldName.Str());
  m_spellings[newName.Str()] = member;
}
