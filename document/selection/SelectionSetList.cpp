/*
 * Keeps three things in step: the sets in the table, the one external reference the table owns to
 * each, and the drawing tables' pointer to the previous selection set. Sets enter through the two
 * AddSet overloads and leave through RemoveSet or FreeAll, which clear that pointer before the set
 * it names goes. FilterSelect and RenewPreviousSelection build on AddSet by name, so they reuse a
 * set already there.
 */
#include "document/selection/SelectionSetList.h"

#include "document/defaults/DefaultTables.h"
#include "document/selection/FilterObject.h"
#include "document/tables/DrawingTables.h"

IMPLEMENT_DYNCREATE(CKxSelectionSetList, KxNamedTableBase)

namespace {

// The drawing tables whose selection-set table list is, or null.
KxDrawingTables* TablesHolding(const CKxSelectionSetList& list) {
  KxDrawingTables* tables = KxDrawingTables::Of(list.GetDocument());
  // A list that is not its document's own selection table gets null, so it never changes the
  // drawing's previous-selection pointer.
  if (!tables || tables->IsReleased() || &tables->GetSelections() != &list) return nullptr;
  return tables;
}

}  // namespace

CKxSelectionSetList::CKxSelectionSetList() {
  EnableAutomation();
  SetAssignHandles(false);
}

// Not FindOrAdd: sets are not part of the drawing's content, so a new one
// leaves the drawing unmodified.
CKxSelectionSet* CKxSelectionSetList::AddSet(const CString& name) {
  if (CKxSelectionSet* found = FindName(name)) return found;
  KxObjectRef<CKxSelectionSet> set(new CKxSelectionSet);
  set->SetDocument(GetDocument());
  set->SetName(name);
  // When the table refuses the set, the local reference lets go of it on return; otherwise
  // release() hands that reference to the table.
  if (!KxNamedTableBase::Add(set.get())) return nullptr;
  return set.release();
}

bool CKxSelectionSetList::AddSet(CKxSelectionSet& set) {
  if (Find(&set) || FindName(set.GetName())) return false;
  // Taken before the set joins and given back on refusal, so the release in RemoveSet has its
  // counterpart.
  set.ExternalAddRef();
  if (!KxNamedTableBase::Add(&set)) {
    set.ExternalRelease();
    return false;
  }
  if (!set.GetDocument()) set.SetDocument(GetDocument());
  return true;
}

bool CKxSelectionSetList::RemoveSet(CKxSelectionSet& set) {
  const POSITION position = GetMembers().Find(&set);
  if (!position) return false;
  if (KxDrawingTables* tables = TablesHolding(*this); tables && tables->GetPreviousSelectionSet() == &set) {
    tables->SetPreviousSelectionSet(nullptr);
  }
  RemoveAt(position);
  // The release comes last because it may drop the last reference; a caller without one of its own
  // must not use the set afterwards.
  set.OnLeaveOwningList();
  set.ExternalRelease();
  return true;
}

void CKxSelectionSetList::FreeAll(bool renewPrevious) {
  if (KxDrawingTables* tables = TablesHolding(*this)) tables->SetPreviousSelectionSet(nullptr);
  ReleaseAll();
  if (renewPrevious && GetDocument()) RenewPreviousSelection();
}

void CKxSelectionSetList::RemoveDeletedItems() {
  for (CKxSelectionSet& set : Entries()) set.RemoveDeletedItems();
}

CKxSelectionSet* CKxSelectionSetList::FilterSelect(const CString& name, CkxFilterObject& filter) {
  CKxSelectionSet* set = AddSet(name);
  if (!set) return nullptr;
  // AddSet may have found an existing set that still has members.
  set->RemoveAll();
  filter.SelectMatching(*set);
  return set;
}

CKxSelectionSet* CKxSelectionSetList::RenewPreviousSelection() {
  CKxSelectionSet* set = AddSet(kKxPreviousSelectionSetName);
  if (KxDrawingTables* tables = TablesHolding(*this)) tables->SetPreviousSelectionSet(set);
  return set;
}
