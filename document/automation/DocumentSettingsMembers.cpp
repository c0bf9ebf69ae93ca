// kxDocument's drawing settings: each getter the stored field, each setter
// the document's own setter (settings undo, store, modified) unless noted.

#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/automation/DocumentAutomation.h"
#include "document/layouts/LayOut.h"
#include "document/settings/CodePageNames.h"

namespace {

void PlanePointToVariant(VARIANT& out, const KxPlanePoint& point) {
  PointToVariant(out, KxPoint3d{point.x, point.y, 0.0});
}

}  // namespace

double KxDocumentAutomation::get_OriginX() const { return m_document.GetDrawnLayout().GetViewCenter().x; }

void KxDocumentAutomation::put_OriginX(double x) {
  ChangeLayout([&](CKxLayOut& layout) {
    KxPoint3d centre = layout.GetViewCenter();
    centre.x = x;
    layout.SetViewCenterValue(centre);
  });
}

double KxDocumentAutomation::get_OriginY() const { return m_document.GetDrawnLayout().GetViewCenter().y; }

void KxDocumentAutomation::put_OriginY(double y) {
  ChangeLayout([&](CKxLayOut& layout) {
    KxPoint3d centre = layout.GetViewCenter();
    centre.y = y;
    layout.SetViewCenterValue(centre);
  });
}

double KxDocumentAutomation::get_ViewSize() const { return m_document.GetViewSize(); }

void KxDocumentAutomation::put_ViewSize(double size) {
  KxDocumentView* view = View();
  ChangeLayout([&](CKxLayOut&) {
    if (view) view->SetViewHeight(size);
  });
}

CString KxDocumentAutomation::get_FileName() const { return m_document.GetFileName(); }

void KxDocumentAutomation::put_FileName(const CString& name) { m_document.SetFileName(name); }

void KxDocumentAutomation::SetModifiedFlag(VARIANT_BOOL modified) { m_document.SetModifiedFlag(modified); }

LONG KxDocumentAutomation::get_OrthoMode() const { return static_cast<LONG>(m_document.GetOrthoMode()); }

void KxDocumentAutomation::put_OrthoMode(LONG mode) { m_document.SetOrthoMode(static_cast<DWORD>(mode)); }

KxComRef<IDispatch> KxDocumentAutomation::get_ActiveColor() const {
  return ColorFor(m_document.GetDrawingSettings().GetActiveColor());
}

KxComRef<IDispatch> KxDocumentAutomation::get_ActiveFillColor() const {
  return ColorFor(m_document.GetDrawingSettings().GetActiveFillColor());
}

KxComRef<IDispatch> KxDocumentAutomation::get_ActiveFillBkColor() const {
  return ColorFor(m_document.GetDrawingSettings().GetActiveFillBkColor());
}

void KxDocumentAutomation::get_BasePoint(VARIANT& out) const { PointToVariant(out, m_document.GetBasePoint()); }

void KxDocumentAutomation::put_BasePoint(const VARIANT& point) { m_document.SetBasePoint(point); }

LONG KxDocumentAutomation::get_GridMode() const { return static_cast<LONG>(m_document.GetGridMode()); }

void KxDocumentAutomation::put_GridMode(LONG mode) { m_document.SetGridMode(static_cast<DWORD>(mode)); }

void KxDocumentAutomation::SetGridSpace(double x, double y) { m_document.SetGridSpace(KxPlanePoint{x, y}); }

HRESULT KxDocumentAutomation::GetGridSpace(double* x, double* y) const { return m_document.GetGridSpace(x, y); }

LONG KxDocumentAutomation::get_OsnapMode() const { return m_document.GetOsnapMode(); }

void KxDocumentAutomation::put_OsnapMode(LONG mode) { m_document.SetOsnapMode(static_cast<WORD>(mode)); }

CString KxDocumentAutomation::get_ActiveLayer() const { return m_document.GetActiveLayerName(); }

void KxDocumentAutomation::put_ActiveLayer(const CString& name) { m_document.SetActiveLayer(name); }

CString KxDocumentAutomation::get_ActiveTextStyle() const { return m_document.GetActiveTextStyleName(); }

void KxDocumentAutomation::put_ActiveTextStyle(const CString& name) { m_document.SetActiveTextStyle(name); }

CString KxDocumentAutomation::get_ActiveDimStyle() const { return m_document.GetActiveDimStyleName(); }

void KxDocumentAutomation::put_ActiveDimStyle(const CString& name) { m_document.SetActiveDimStyle(name); }

double KxDocumentAutomation::get_ActivePenWidth() const { return m_document.GetActivePenWidth(); }

void KxDocumentAutomation::put_ActivePenWidth(double width) { m_document.SetActivePenWidth(width); }

double KxDocumentAutomation::get_ActiveTextHeight() const { return m_document.GetActiveTextHeight(); }

void KxDocumentAutomation::put_ActiveTextHeight(double height) { m_document.SetActiveTextHeight(height); }

SHORT KxDocumentAutomation::get_ActiveFillMode() const { return static_cast<SHORT>(m_document.GetActiveFillMode()); }

void KxDocumentAutomation::put_ActiveFillMode(SHORT mode) { m_document.SetActiveFillMode(static_cast<WORD>(mode)); }

SHORT KxDocumentAutomation::get_ActiveTextHorJustify() const {
  return static_cast<SHORT>(m_document.GetActiveTextHorJustify());
}

void KxDocumentAutomation::put_ActiveTextHorJustify(SHORT justify) {
  m_document.SetActiveTextHorJustify(static_cast<WORD>(justify));
}

SHORT KxDocumentAutomation::get_ActiveTextVerJustify() const {
  return static_cast<SHORT>(m_document.GetActiveTextVerJustify());
}

void KxDocumentAutomation::put_ActiveTextVerJustify(SHORT justify) {
  m_document.SetActiveTextVerJustify(static_cast<WORD>(justify));
}

SHORT KxDocumentAutomation::get_ActivePenStyle() const { return static_cast<SHORT>(m_document.GetActivePenStyle()); }

void KxDocumentAutomation::put_ActivePenStyle(SHORT style) { m_document.SetActivePenStyle(static_cast<WORD>(style)); }

double KxDocumentAutomation::get_LineTypeScale() const { return m_document.GetLineTypeScale(); }

void KxDocumentAutomation::put_LineTypeScale(double scale) { m_document.SetLineTypeScale(scale); }

LONG KxDocumentAutomation::get_SnapMode() const { return static_cast<LONG>(m_document.GetSnapMode()); }

void KxDocumentAutomation::put_SnapMode(LONG mode) { m_document.SetSnapMode(static_cast<DWORD>(mode)); }

void KxDocumentAutomation::SetSnapSpace(double x, double y) { m_document.SetSnapSpace(KxPlanePoint{x, y}); }

HRESULT KxDocumentAutomation::GetSnapSpace(double* x, double* y) const { return m_document.GetSnapSpace(x, y); }

CString KxDocumentAutomation::get_SupportPath() const {
  BSTR joined = m_document.GetSupportPath();
  CString text(joined, static_cast<int>(SysStringLen(joined)));
  SysFreeString(joined);
  return text;
}

void KxDocumentAutomation::put_SupportPath(const CString& text) { m_document.SetSupportPath(text); }

double KxDocumentAutomation::get_PtSize() const { return m_document.GetPtSize(); }

void KxDocumentAutomation::put_PtSize(double size) { m_document.SetPtSize(size); }

LONG KxDocumentAutomation::get_PtMode() const { return m_document.GetPtMode(); }

void KxDocumentAutomation::put_PtMode(LONG mode) { m_document.SetPtMode(mode); }

SHORT KxDocumentAutomation::get_DefaultLineWeight() const { return m_document.GetSettings().defaultLineWeight; }

void KxDocumentAutomation::put_DefaultLineWeight(SHORT weight) { m_document.SetDefaultLineWeight(weight); }

SHORT KxDocumentAutomation::get_LineWeightDisplay() const { return m_document.GetSettings().lineWeightDisplay; }

void KxDocumentAutomation::put_LineWeightDisplay(SHORT display) {
  m_document.SetLineWeightDisplay(display);
  m_document.SetModifiedFlag(TRUE);
}

double KxDocumentAutomation::get_Angbase() const { return m_document.GetSettings().angbase; }

void KxDocumentAutomation::put_Angbase(double angle) { m_document.SetAngbase(angle); }

SHORT KxDocumentAutomation::get_Angdir() const { return m_document.GetSettings().angdir; }

void KxDocumentAutomation::put_Angdir(SHORT direction) { m_document.SetAngdir(direction); }

SHORT KxDocumentAutomation::get_Aunits() const { return m_document.GetSettings().aunits; }

void KxDocumentAutomation::put_Aunits(SHORT units) { m_document.SetAunits(units); }

SHORT KxDocumentAutomation::get_Auprec() const { return static_cast<SHORT>(m_document.GetSettings().auprec); }

void KxDocumentAutomation::put_Auprec(SHORT precision) { m_document.SetAuprec(static_cast<WORD>(precision)); }

SHORT KxDocumentAutomation::get_Lunits() const { return m_document.GetSettings().lunits; }

void KxDocumentAutomation::put_Lunits(SHORT units) { m_document.SetLunits(units); }

SHORT KxDocumentAutomation::get_Luprec() const { return static_cast<SHORT>(m_document.GetSettings().luprec); }

void KxDocumentAutomation::put_Luprec(SHORT precision) { m_document.SetLuprec(static_cast<WORD>(precision)); }

double KxDocumentAutomation::get_SnapAngle() const { return m_document.GetSettings().snapAngle; }

void KxDocumentAutomation::put_SnapAngle(double angle) { m_document.SetSnapAngle(angle); }

SHORT KxDocumentAutomation::get_SnapStyle() const { return m_document.GetSettings().snapStyle; }

void KxDocumentAutomation::put_SnapStyle(SHORT style) { m_document.SetSnapStyle(style); }

SHORT KxDocumentAutomation::get_SnapIso() const { return m_document.GetSettings().snapIso; }

void KxDocumentAutomation::put_SnapIso(SHORT plane) { m_document.SetSnapIso(plane); }

void KxDocumentAutomation::get_SnapBase(VARIANT& out) const {
  PlanePointToVariant(out, m_document.GetSettings().snapBase);
}

void KxDocumentAutomation::put_SnapBase(const VARIANT& point) {
  KxPoint3d base;
  if (VariantToPoint(point, base)) m_document.SetSnapBase(KxPlanePoint{base.x, base.y});
}

LONG KxDocumentAutomation::get_PolarTrack() const { return static_cast<LONG>(m_document.GetSettings().polarTrack); }

void KxDocumentAutomation::put_PolarTrack(LONG track) { m_document.SetPolarTrack(static_cast<DWORD>(track)); }

double KxDocumentAutomation::get_PolarTrackAngle() const { return m_document.GetSettings().polarTrackAngle; }

void KxDocumentAutomation::put_PolarTrackAngle(double angle) { m_document.SetPolarTrackAngle(angle); }

SHORT KxDocumentAutomation::get_CodePage() const { return m_document.GetCodePageId(); }

void KxDocumentAutomation::put_CodePage(SHORT id) {
  m_document.SetCodePageId(id);
  if (KxDocumentControl* control = m_document.GetControl()) control->SetDwgCodePage(KxCodePageIdToName(id));
}
