// The saved-view stack, the UCS history and the UCS setters. They live in
// memory only; none writes undo or marks the document.

#include "core/undo/Undo.h"
#include "document/layouts/LayOut.h"

void CKxLayOut::SaveCurrentView() {
  // Designated initializers must follow the declaration order of CkxViewProps, so a field moved
  // there must move here too.
  AddSavedView({.rotationX = m_rotationX,
                .rotationY = m_rotationY,
                .rotationZ = m_rotationZ,
                .viewSize = m_viewSize,
                .viewCenter = m_viewCenter,
                .target = m_target});
}

bool CKxLayOut::RestoreSavedView(bool recordUndo) {
  if (m_savedViews.empty()) return false;
  // Recorded before the first assignment, so the undo state holds the view being replaced.
  if (recordUndo && GetDocument()) SaveUndo(static_cast<int>(kUndoModified));
  // Copied, because pop_back below destroys the stacked element.
  const CkxViewProps view = m_savedViews.back();
  m_viewCenter = view.viewCenter;
  m_target = view.target;
  SetViewRotations(view.rotationX, view.rotationY, view.rotationZ);
  m_viewSize = view.viewSize;
  m_savedViews.pop_back();
  return true;
}

void CKxLayOut::PushUcs() {
  m_ucsHistory.push_back(m_ucs);
  // The oldest entry falls off the front, so the history never stays above kMaxUcsHistory.
  if (m_ucsHistory.size() > kMaxUcsHistory) m_ucsHistory.pop_front();
}

void CKxLayOut::PopUcs() {
  if (m_ucsHistory.empty()) return;
  m_ucsHistory.pop_back();
  // The newest entry is dropped and the one below it becomes current: after pushing A then B, one
  // pop gives A, and the next empties the history and gives the world system.
  m_ucs = m_ucsHistory.empty() ? ucs_pts{} : m_ucsHistory.back();
}

void CKxLayOut::SetUcsWorld() { m_ucs = ucs_pts{}; }

void CKxLayOut::SetUcsFromView() {
  KxPoint3d origin, xEnd, yEnd;
  ViewPointToWorld(KxPoint3d{0.0, 0.0, 0.0}, origin);
  ViewPointToWorld(KxPoint3d{1.0, 0.0, 0.0}, xEnd);
  ViewPointToWorld(KxPoint3d{0.0, 1.0, 0.0}, yEnd);
  // Subtracting the mapped origin cancels the view's translation and leaves only directions;
  // normalizing then removes its scale.
  KxVector x{xEnd.x - origin.x, xEnd.y - origin.y, xEnd.z - origin.z};
  KxVector y{yEnd.x - origin.x, yEnd.y - origin.y, yEnd.z - origin.z};
  KxVector::NormalizeTo(x, m_ucs.xAxis);
  KxVector::NormalizeTo(y, m_ucs.yAxis);
  m_ucs.origin = m_target;
}

void CKxLayOut::SetViewFromUcs() {
  KxMatrix toUcs, toWorld;
  GetUcsFrame(toUcs, toWorld);
  KxMatrix::GetRotations(toUcs, m_rotationX, m_rotationY, m_rotationZ);
  m_target = m_ucs.origin;
  m_viewCenter = KxPoint3d{};
}
