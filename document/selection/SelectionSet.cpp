/*
 * Keeps a set's figures in a list of counted references, with an index from figure id to list
 * nodes beside it. AddEntity writes to both; Erase takes a single node out of both, and RemoveAll
 * empties both. Those two also reset the automation cursor, so neither the index nor the cursor is
 * left pointing at a node that is gone. Code that adds or drops members has to go through these
 * three.
 */
#include "document/selection/SelectionSet.h"

#include <algorithm>

#include "core/figure/Figure.h"
#include "core/object/ObjectKind.h"
#include "document/DataBase.h"
#include "document/selection/FilterObject.h"
#include "document/selection/SelectionSetList.h"
#include "document/tables/DrawingTables.h"

IMPLEMENT_DYNCREATE(CKxSelectionSet, CKxObject)

namespace {

// Highlight modes above 2 count as normal.
WORD HighlightState(SHORT mode) { return mode < 0 || mode > 2 ? kKxHighLightNormal : static_cast<WORD>(mode); }

}  // namespace

CKxSelectionSet::CKxSelectionSet() { EnableAutomation(); }

CKxSelectionSet::~CKxSelectionSet() { RemoveAll(); }

bool CKxSelectionSet::SetTableEntryName(const CString& name) {
  m_name = name;
  NoteNameChanged();
  return true;
}

// Null when the link leads to no drawing, so callers test the result before use.
CQUARNDataBase* CKxSelectionSet::GetDataBase() const { return CQUARNDataBase::From(GetDocument()); }

std::vector<CKxFigure*> CKxSelectionSet::GetMembers() const {
  std::vector<CKxFigure*> members;
  members.reserve(m_members.size());
  for (const auto& member : m_members) members.push_back(member.get());
  return members;
}

// Walks the list from its head, so the cost grows with index; GetMembers suits a full pass better.
CKxFigure* CKxSelectionSet::GetAt(LONG index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_members.size()) return nullptr;
  return std::next(m_members.begin(), index)->get();
}

// Select takes check from whether the set was empty before it began, so filling an empty set skips
// the lookup.
int CKxSelectionSet::AddItem(CKxObject* object, bool check) {
  auto* figure = KxObjectAs<CKxFigure>(object);
  if (!figure || figure->IsDeleted()) return 0;
  if (check && Contains(*figure)) return 0;
  return AddEntity(figure) ? 1 : 0;
}

bool CKxSelectionSet::AddEntity(CKxObject* object) {
  auto* figure = KxObjectAs<CKxFigure>(object);
  if (!figure) return false;
  // The new node takes over this reference and gives it up when it is erased.
  figure->ExternalAddRef();
  m_members.emplace_back(figure);
  if (m_highlightMode >= 0) figure->SetHighLightState(HighlightState(m_highlightMode));
  m_positions[IdOf(*figure)].push_back(std::prev(m_members.end()));
  return true;
}

int CKxSelectionSet::RemoveItem(const CKxObject* object) {
  if (!object) return 0;
  const auto found = m_positions.find(IdOf(*object));
  if (found == m_positions.end()) return 0;
  // The newest node goes: with members A, B, A, removing A leaves A, B.
  const Members::iterator node = found->second.back();
  CKxFigure& figure = **node;
  figure.SetHighLightState(kKxHighLightNormal);
  Erase(node);
  return 1;
}

// The id is read through the node, so the index is tidied before the list erase ends the node's
// life.
void CKxSelectionSet::Erase(Members::iterator node) {
  if (m_cursor && *m_cursor == node) m_cursor.reset();
  const auto found = m_positions.find(IdOf(**node));
  if (found != m_positions.end()) {
    auto& nodes = found->second;
    nodes.erase(std::remove(nodes.begin(), nodes.end(), node), nodes.end());
    if (nodes.empty()) m_positions.erase(found);
  }
  m_members.erase(node);  // the node's reference goes with it
}

void CKxSelectionSet::RemoveAll() {
  m_cursor.reset();
  m_positions.clear();
  m_members.clear();
}

void CKxSelectionSet::ClearAll() {
  // Erasing may raise events; the walk holds its own references.
  for (CKxFigure* figure : GetMembers()) {
    if (!figure->IsDeleted()) figure->Erase();
  }
  RemoveAll();
}

void CKxSelectionSet::RemoveDeletedItems() {
  for (auto node = m_members.begin(); node != m_members.end();) {
    // Taken before Erase, which invalidates only the erased node's iterator.
    const auto next = std::next(node);
    if ((*node)->IsDeleted()) Erase(node);
    node = next;
  }
}

// Without store only the present members change; figures added later still follow the old mode. A
// stored 5 shows as normal.
void CKxSelectionSet::SetHighlightMode(SHORT mode, bool store) {
  for (const auto& member : m_members) member->SetHighLightState(HighlightState(mode));
  if (store) m_highlightMode = mode;
}

void CKxSelectionSet::UpdateMembers() {
  for (const auto& member : m_members) member->Update();
}

void CKxSelectionSet::RedrawMembers() {
  for (const auto& member : m_members) member->RedrawExtents(2);
}

// Boxes (0,0,0)-(2,1,0) and (5,-1,0)-(6,3,4) give 0, -1, 6, 3, 0, 4.
std::vector<double> CKxSelectionSet::GetBoundExtends() {
  UpdateMembers();
  C_extents box;
  for (const auto& member : m_members) {
    if (member->IsDeleted()) continue;
    C_extents figureBox;
    if (member->GetExtents(figureBox, FALSE)) C_extents::Unite(box, figureBox);
  }
  UpdateMembers();
  if (box.IsEmpty()) return std::vector<double>(6, 0.0);
  return {box.minX, box.minY, box.maxX, box.maxY, box.minZ, box.maxZ};
}

void CKxSelectionSet::Free(bool renewPrevious) {
  // Runs before the drawing is looked up, so a set without one is emptied too.
  RemoveAll();
  CQUARNDataBase* document = GetDataBase();
  if (!document || KxDrawingTables::Of(*document).IsReleased()) return;
  CKxSelectionSetList& table = document->GetSelections();
  // The table may hold the last reference: this set lives to the end of the
  // call.
  ExternalAddRef();
  table.RemoveSet(*this);
  if (renewPrevious) table.RenewPreviousSelection();
  ExternalRelease();
}

bool CKxSelectionSet::ApplyFilter(CkxFilterObject& filter) {
  const DWORD before = GetCount();
  const auto nested = filter.SuspendNestedObjects();
  // Holds the passing figures while RemoveAll drops the set's own references, which may be the
  // last.
  std::vector<KxObjectRef<CKxFigure>> kept;
  for (const auto& member : m_members) {
    if (filter.Match(nullptr, nullptr, *member, nullptr)) {
      member->ExternalAddRef();
      kept.emplace_back(member.get());
    }
  }
  RemoveAll();
  // Joining again with the check folds duplicates and refuses erased figures, so A, A, B all
  // passing ends as two members and gives true.
  for (const auto& figure : kept) AddItem(figure.get(), true);
  return GetCount() != before;
}
