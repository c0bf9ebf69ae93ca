// kxSelection: the automation members of a selection set. Figures go out as
// kxFigure; refused arguments give a null or false result.

#include <iterator>

#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectKind.h"
#include "core/values/MatrixValue.h"
#include "core/variant/EnumVariant.h"
#include "core/variant/PointVariants.h"
#include "document/DataBase.h"
#include "document/selection/FilterObject.h"
#include "document/selection/SelectionSet.h"
#include "document/selection/SelectionView.h"

// The cursor names the node to give next, not the one just given. With A, B, C, Start gives A and
// leaves the cursor on B; two calls of Next give B and C, and a third gives null.
CKxFigure* CKxSelectionSet::Start() {
  m_cursor.reset();
  if (m_members.empty()) return nullptr;
  m_cursor = m_members.begin();
  return Next();
}

// Gives the last member and leaves the cursor on the one before it. With A, B, C a following Next
// therefore gives B, not null.
CKxFigure* CKxSelectionSet::Last() {
  m_cursor.reset();
  if (m_members.empty()) return nullptr;
  m_cursor = std::prev(m_members.end());
  return Previous();
}

CKxFigure* CKxSelectionSet::Next() {
  if (!m_cursor) return nullptr;
  const Members::iterator node = *m_cursor;
  const auto next = std::next(node);
  // The end is stored as no cursor, so a figure appended after the last one was given is not
  // reached by Next until Start, Last or SetPosition sets the cursor again.
  m_cursor = next == m_members.end() ? std::nullopt : std::optional(next);
  return node->get();
}

CKxFigure* CKxSelectionSet::Previous() {
  if (!m_cursor) return nullptr;
  const Members::iterator node = *m_cursor;
  m_cursor = node == m_members.begin() ? std::nullopt : std::optional(std::prev(node));
  return node->get();
}

// Three answers: nothing for a null argument, false for an object that is unknown or no member,
// true once the cursor is set. A refusal leaves the cursor where it was.
std::optional<bool> CKxSelectionSet::SetPosition(IDispatch* figure) {
  if (!figure) return std::nullopt;
  const CKxObject* object = FromDispatch(figure);
  if (!object) return false;
  const auto found = m_positions.find(IdOf(*object));
  // The id finds the entry, and the pointer comparison then makes sure that it is this very
  // object.
  if (found == m_positions.end() || found->second.front()->get() != object) return false;
  // The figure's earliest node, while RemoveItem takes the latest. The following Next or Previous
  // gives this figure itself.
  m_cursor = found->second.front();
  return true;
}

HRESULT CKxSelectionSet::get__NewEnum(LPUNKNOWN* out) const {
  return KxEnumerateObjects(GetMembers(), IID_kxFigure, out);
}

// A result means that the handle led to a figure, not that the set grew: a figure that is already
// a member, or is erased, is returned without being added.
CKxFigure* CKxSelectionSet::Add(const CString& handle) {
  CQUARNDataBase* document = GetDataBase();
  if (!document || !document->GetControl()) return nullptr;
  auto* figure = KxObjectAs<CKxFigure>(FromDispatch(document->FindObjectByHandle(handle, nullptr)));
  if (!figure) return nullptr;
  AddItem(figure, true);
  return figure;
}

// Searches from the end, so the latest joined wins where members of different drawings share a
// handle. Erased members are found too.
CKxFigure* CKxSelectionSet::FindName(const CString& handle) const {
  for (auto node = m_members.rbegin(); node != m_members.rend(); ++node) {
    if ((*node)->GetHandle().CompareNoCase(handle) == 0) return node->get();
  }
  return nullptr;
}

bool CKxSelectionSet::AddItem(IDispatch* figure) { return AddItem(FromDispatch(figure), true) != 0; }

bool CKxSelectionSet::RemoveItem(IDispatch* figure) {
  const CKxObject* object = FromDispatch(figure);
  return object && RemoveItem(object) != 0;
}

void CKxSelectionSet::GetBoundExtends(VARIANT& out) {
  const std::vector<double> box = GetBoundExtends();
  DoublesToVariant(out, box.data(), box.size(), VT_R8);
}

void CKxSelectionSet::Transformby(kxmatrix* matrix) {
  const Ckxmatrix* own = Ckxmatrix::FromUnknown(matrix);
  if (!own) return;
  for (CKxFigure* figure : GetMembers()) figure->Transformby(own->Matrix(), 1);
}

// False stands both for an argument that is no filter of this program and for a filter that left
// the count as it was.
bool CKxSelectionSet::ApplyFilter(IDispatch* filter) {
  CkxFilterObject* own = CkxFilterObject::FromInterface(filter);
  return own && ApplyFilter(*own);
}

void CKxSelectionSet::ShowGrips(SHORT shown) {
  for (const auto& member : m_members) member->put_ShowGrips(shown);
}

IDispatch* CKxSelectionSet::Picture(LONG width, LONG height) {
  // The tests against 1 come first, so no negative side reaches the unsigned casts.
  if (width < 1 || height < 1 || static_cast<ULONG>(width) > kKxMaxSelectionPictureSide ||
      static_cast<ULONG>(height) > kKxMaxSelectionPictureSide) {
    return nullptr;
  }
  CQUARNDataBase* document = GetDataBase();
  KxSelectionView* view = document ? KxSelectionView::Of(*document) : nullptr;
  if (!view) return nullptr;
  std::vector<CKxFigure*> shown;
  C_extents box;
  for (CKxFigure* figure : GetMembers()) {
    C_extents figureBox;
    if (figure->IsDeleted() || !figure->IsVisible() || !figure->GetExtents(figureBox, FALSE)) continue;
    shown.push_back(figure);
    C_extents::Unite(box, figureBox);
  }
  // Rows of a device-independent bitmap are whole multiples of 4 pixels wide.
  const UINT paddedWidth = (static_cast<UINT>(width) + 3u) & ~3u;
  // A width of 101 becomes 104, and 104 stays 104. The view is called even when no member can be
  // shown, with an empty list.
  return view->DrawPicture(shown, box, paddedWidth, static_cast<UINT>(height));
}
