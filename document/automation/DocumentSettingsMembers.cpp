// kxDocument's drawing settings: each getter the stored field, each setter
// the document's own setter (settings undo, store, modified) unless noted.

#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/automation/DocumentAutomation.h"
#include "document/layouts/LayOut.h"
#include "document/settings/CodePageNames.h"
#include "platform/com/HResult.h"

namespace {

// Moves drawing settings between automation types and the document's own. Plane points gain a z of
// 0 on the way out and lose their z on the way in, and a VARIANT that holds no point leaves the
// setting alone. Most members are a single call on the document, while the view centre and view
// size are changed inside ChangeLayout, which runs the given edit on a layout. Names and numbers
// are passed on without checks here, so the document's setters decide what they accept.
void PlanePointToVariant(VARIANT& out, const KxPlanePoint& point) {
  PointToVariant(out, KxPoint3d{point.x, point.y, 0.0});
}

// The x and y spacing; a null pointer is E_POINTER.
HRESULT SpacingOut(const KxPlanePoint& spacing, double* x, double* y) {
  // Both pointers are tested before either is written, so a failed call never leaves half a
  // spacing behind.
  if (!x || !y) return E_POINTER;
  *x = spacing.x;
  *y = spacing.y;
  return S_OK;
}

}  // namespace

const KxDocumentSettings& KxDocumentAutomation::Settings() const { return KxDocumentSettings::Of(m_document); }

// The type of the value picks the overload: this one carries real numbers, the next one integers.
void KxDocumentAutomation::ChangeSetting(const KxSettingField& field, double value) {
  m_document.ChangeDescribedSetting(field, value);
}

// Integers keep their own path because a double holds them exactly only up to 2^53:
// 9007199254740993 would arrive as 9007199254740992.
void KxDocumentAutomation::ChangeSetting(const KxSettingField& field, LONGLONG value) {
  m_document.ChangeDescribedSetting(field, value);
}

// The member pointer names the coordinate to read, so OriginX and OriginY share one body.
double KxDocumentAutomation::ViewCentreCoordinate(double KxPoint3d::*coordinate) const {
  return KxDrawingTables::Of(m_document).GetDrawnLayout().GetViewCenter().*coordinate;
}

void KxDocumentAutomation::PutViewCentreCoordinate(double KxPoint3d::*coordinate, double value) {
  ChangeLayout([&](CKxLayOut& layout) {
    // The whole centre is read, one coordinate replaced and the point written back, so the others
    // survive. With a centre of (3, 7, 0), putting OriginX to 5 stores (5, 7, 0).
    KxPoint3d centre = layout.GetViewCenter();
    centre.*coordinate = value;
    layout.SetViewCenterValue(centre);
  });
}

double KxDocumentAutomation::get_OriginX() const { return ViewCentreCoordinate(&KxPoint3d::x); }

void KxDocumentAutomation::put_OriginX(double x) { PutViewCentreCoordinate(&KxPoint3d::x, x); }

double KxDocumentAutomation::get_OriginY() const { return ViewCentreCoordinate(&KxPoint3d::y); }

void KxDocumentAutomation::put_OriginY(double y) { PutViewCentreCoordinate(&KxPoint3d::y, y); }

double KxDocumentAutomation::get_ViewSize() const { return m_document.GetViewSize(); }

void KxDocumentAutomation::put_ViewSize(double size) {
  KxDocumentView* view = View();
  ChangeLayout([&](CKxLayOut&) {
    // The height is set through the view, which is why the layout argument is unused. Without a
    // view the edit does nothing, though ChangeLayout still runs.
    if (view) view->SetViewHeight(size);
  });
}

CString KxDocumentAutomation::get_FileName() const { return m_document.GetFileName(); }

void KxDocumentAutomation::put_FileName(const CString& name) { m_document.SetFileName(name); }

void KxDocumentAutomation::SetModifiedFlag(VARIANT_BOOL modified) { m_document.SetModifiedFlag(modified); }

KxComRef<IDispatch> KxDocumentAutomation::get_ActiveColor() const {
  // The stored colour is turned into an object by ColorFor, and the returned KxComRef releases its
  // reference when it goes out of scope.
  return ColorFor(KxDocumentSettings::Of(m_document).GetActiveColor());
}

KxComRef<IDispatch> KxDocumentAutomation::get_ActiveFillColor() const {
  return ColorFor(KxDocumentSettings::Of(m_document).GetActiveFillColor());
}

KxComRef<IDispatch> KxDocumentAutomation::get_ActiveFillBkColor() const {
  return ColorFor(KxDocumentSettings::Of(m_document).GetActiveFillBkColor());
}

void KxDocumentAutomation::get_BasePoint(VARIANT& out) const { PointToVariant(out, m_document.GetBasePoint()); }

void KxDocumentAutomation::put_BasePoint(const VARIANT& point) {
  // A VARIANT that is no point changes nothing and records nothing.
  KxPoint3d read{};
  if (VariantToPoint(point, read)) m_document.SetBasePointValue(read);
}

void KxDocumentAutomation::SetGridSpace(double x, double y) { m_document.SetGridSpace(KxPlanePoint{x, y}); }

HRESULT KxDocumentAutomation::GetGridSpace(double* x, double* y) const {
  return SpacingOut(m_document.GetGridSpace(), x, y);
}

CString KxDocumentAutomation::get_ActiveLayer() const { return m_document.GetActiveLayerName(); }

void KxDocumentAutomation::put_ActiveLayer(const CString& name) { m_document.SetActiveLayer(name); }

CString KxDocumentAutomation::get_ActiveTextStyle() const { return m_document.GetActiveTextStyleName(); }

void KxDocumentAutomation::put_ActiveTextStyle(const CString& name) { m_document.SetActiveTextStyle(name); }

CString KxDocumentAutomation::get_ActiveDimStyle() const { return m_document.GetActiveDimStyleName(); }

void KxDocumentAutomation::put_ActiveDimStyle(const CString& name) { m_document.SetActiveDimStyle(name); }

SHORT KxDocumentAutomation::get_ActivePenStyle() const { return static_cast<SHORT>(m_document.GetActivePenStyle()); }

// The cast keeps the 16 bits, so a negative style reaches the document as a large WORD: -1 becomes
// 65535.
void KxDocumentAutomation::put_ActivePenStyle(SHORT style) { m_document.SetActivePenStyle(static_cast<WORD>(style)); }

void KxDocumentAutomation::SetSnapSpace(double x, double y) { m_document.SetSnapSpace(KxPlanePoint{x, y}); }

HRESULT KxDocumentAutomation::GetSnapSpace(double* x, double* y) const {
  return SpacingOut(m_document.GetSnapSpace(), x, y);
}

CString KxDocumentAutomation::get_SupportPath() const {
  // The string belongs to this method. It is copied by its stored length, which keeps embedded
  // nulls and is 0 for a null BSTR.
  BSTR joined = m_document.GetSupportPath();
  CString text(joined, static_cast<int>(SysStringLen(joined)));
  // Freed only after the copy is made; text no longer depends on it.
  SysFreeString(joined);
  return text;
}

void KxDocumentAutomation::put_SupportPath(const CString& text) { m_document.SetSupportPath(text); }

void KxDocumentAutomation::get_SnapBase(VARIANT& out) const {
  PlanePointToVariant(out, KxDocumentSettings::Of(m_document).GetValues().snapBase);
}

void KxDocumentAutomation::put_SnapBase(const VARIANT& point) {
  KxPoint3d base;
  // Only x and y are kept: (4, 5, 9) sets the base to (4, 5), and get_SnapBase then builds its
  // point with z 0.
  if (VariantToPoint(point, base)) m_document.SetSnapBase(KxPlanePoint{base.x, base.y});
}

SHORT KxDocumentAutomation::get_CodePage() const { return KxDocumentCodePage::Of(m_document).GetId(); }

void KxDocumentAutomation::put_CodePage(SHORT id) {
  // The document takes the id first, and this happens with or without a control.
  KxDocumentCodePage::Of(m_document).SetId(id);
  // The control is told the code page by name and not by number, so the id is translated on the
  // way. A document without a control skips this step.
  if (KxDocumentControl* control = m_document.GetControl()) control->SetDwgCodePage(KxCodePageIdToName(id));
}
