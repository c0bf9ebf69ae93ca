// kxDocument's view settings of the active layout: the layout's own members
// store them (the layout's undo record first, the modified mark last); the
// document adds what its view shows.

#include <cmath>

#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/automation/DocumentAutomation.h"
#include "document/layouts/LayOut.h"

namespace {

// Forwards view settings to whichever layout is drawn at the moment of the call, so the same
// member reads or writes another layout once the active one changes. The lens angle and focal
// length setters go further: after storing, they call ApplyPerspective, which reads both values
// back from the layout and fits the view's height to them. The constant here serves that
// conversion from degrees to radians.
constexpr double kPi = 3.1415926535898;

}  // namespace

void KxDocumentAutomation::get_Axis3DRotations(VARIANT& out) const {
  KxDrawingTables::Of(m_document).GetDrawnLayout().get_Axis3DRotations(out);
}

void KxDocumentAutomation::put_Axis3DRotations(const VARIANT& point) {
  KxDrawingTables::Of(m_document).GetDrawnLayout().put_Axis3DRotations(point);
}

void KxDocumentAutomation::get_TargetPoint(VARIANT& out) const {
  KxDrawingTables::Of(m_document).GetDrawnLayout().get_TargetPoint(out);
}

void KxDocumentAutomation::put_TargetPoint(const VARIANT& point) {
  KxDrawingTables::Of(m_document).GetDrawnLayout().put_TargetPoint(point);
}

LONG KxDocumentAutomation::get_View3DMode() const {
  return KxDrawingTables::Of(m_document).GetDrawnLayout().get_View3DMode();
}

void KxDocumentAutomation::put_View3DMode(LONG mode) {
  KxDrawingTables::Of(m_document).GetDrawnLayout().put_View3DMode(mode);
}

LONG KxDocumentAutomation::get_showEdge() const {
  return KxDrawingTables::Of(m_document).GetDrawnLayout().get_showEdge();
}

void KxDocumentAutomation::put_showEdge(LONG mode) {
  KxDrawingTables::Of(m_document).GetDrawnLayout().put_showEdge(mode);
}

double KxDocumentAutomation::get_LensAngle() const {
  return KxDrawingTables::Of(m_document).GetDrawnLayout().GetLensAngle();
}

void KxDocumentAutomation::put_LensAngle(double angle) {
  // An unusable angle is refused before anything is stored, so layout and view keep their last
  // state.
  if (!KxIsUsableLensAngle(angle)) return;
  KxDrawingTables::Of(m_document).GetDrawnLayout().put_LensAngle(angle);
  // This must follow the store, because ApplyPerspective takes the angle from the layout and not
  // from an argument.
  ApplyPerspective();
}

double KxDocumentAutomation::get_FocalLength() const {
  return KxDrawingTables::Of(m_document).GetDrawnLayout().GetFocalLength();
}

void KxDocumentAutomation::put_FocalLength(double length) {
  KxDrawingTables::Of(m_document).GetDrawnLayout().put_FocalLength(length);
  // The height depends on the length as well as the angle, so a new length also refits the view.
  ApplyPerspective();
}

LONG KxDocumentAutomation::get_PerspectiveMod() const {
  return KxDrawingTables::Of(m_document).GetDrawnLayout().get_PerspectiveMod();
}

void KxDocumentAutomation::put_PerspectiveMod(LONG mode) {
  KxDrawingTables::Of(m_document).GetDrawnLayout().put_PerspectiveMod(mode);
}

void KxDocumentAutomation::get_Limits(VARIANT& out) const {
  KxDrawingTables::Of(m_document).GetDrawnLayout().get_Limits(out);
}

void KxDocumentAutomation::put_Limits(const VARIANT& values) {
  KxDrawingTables::Of(m_document).GetDrawnLayout().put_Limits(values);
}

void KxDocumentAutomation::ApplyPerspective() {
  const CKxLayOut& layout = KxDrawingTables::Of(m_document).GetDrawnLayout();
  KxDocumentView* view = View();
  // The height is refitted only with a view, with IsUcsAtWorld false and with a perspective mode
  // other than 0. In other cases the new values are just stored.
  if (!view || layout.IsUcsAtWorld() || layout.GetPerspectiveMode() == 0) return;
  const double lens = layout.GetLensAngle();
  // Tested again here because put_FocalLength arrives with whatever angle the layout already
  // holds.
  if (!KxIsUsableLensAngle(lens)) return;
  // The height seen at the focal distance: twice the length times the tangent of half the lens
  // angle. A length of 100 with a lens of 90 degrees gives 2 * 100 * tan(45 degrees) = 200.
  view->SetViewHeight(2.0 * layout.GetFocalLength() * std::tan(lens * kPi / 180.0 / 2.0));
  view->Redraw();
}
