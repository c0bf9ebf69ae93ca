// kxDocument's members past the type library's list: settings outside the
// settings record (no undo, not marked modified), the view's width and last
// point, the pickers and the drawing into pictures and devices.

#include <algorithm>

#include "core/figure/Figure.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"
#include "core/geometry/Matrix.h"
#include "core/undo/Undo.h"
#include "core/values/MatrixValue.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/automation/DocumentAutomation.h"
#include "document/layouts/LayOut.h"

namespace {

// Turns automation arguments into calls on the document and its view. A picker checks its out
// pointers, empties its interface outputs, and then needs both a view and a point that ViewPointOf
// can read. If either is missing it still answers S_OK, so a caller tells a hit from a miss by the
// outputs and not by the HRESULT. PutFigure and PutMatrix fill those outputs. The picture and
// device members test the pixel size first and draw only when both corner points can be read.
constexpr SHORT kMinUndoLimit = 1;
constexpr SHORT kMaxUndoLimit = 20;

// An out interface argument: the previous one released, then the figure's
// kxFigure (null for none).
void PutFigure(kxFigure** out, CKxFigure* figure) {
  if (!out) return;
  *out = nullptr;
  // The query adds the reference that the caller must release. With no figure, the null written
  // above is the answer.
  if (figure) figure->ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(out));
}

void PutMatrix(kxmatrix** out, const KxMatrix& matrix) {
  if (!out) return;
  // No AddRef follows, so the reference that comes with the new object goes to the caller. When
  // Create gives nothing, the output becomes null.
  Ckxmatrix* value = Ckxmatrix::Create(matrix);
  *out = value ? static_cast<kxmatrix*>(value) : nullptr;
}

void ReleaseMatrix(kxmatrix** matrix) {
  if (!matrix) return;
  // The matrix argument is in and out: an interface the caller still holds there is released
  // before the slot is cleared. The slot must therefore hold null or a live interface, not
  // uninitialised memory.
  if (*matrix) (*matrix)->Release();
  *matrix = nullptr;
}

}  // namespace

// The cast keeps the 16 bits, so -1 is passed on as 65535. The getter casts back to SHORT, which
// reads 65535 as -1.
void KxDocumentAutomation::put_LayerZeroByBlock(SHORT rule) { m_document.SetLayerZeroByBlock(static_cast<WORD>(rule)); }

SHORT KxDocumentAutomation::get_LayerZeroByBlock() const {
  return static_cast<SHORT>(KxDocumentSettings::Of(m_document).GetLayerZeroByBlock());
}

void KxDocumentAutomation::put_KeepAttribHeight(SHORT keep) { m_document.SetKeepAttribHeight(keep); }

SHORT KxDocumentAutomation::get_KeepAttribHeight() const {
  // Only the low word is handed out: a stored 0x10001 reads as 1.
  return static_cast<SHORT>(KxDocumentSettings::Of(m_document).GetKeepAttribHeight() & 0xFFFF);
}

SHORT KxDocumentAutomation::get_UndoLimit() const { return m_document.GetUndoLimit(); }

void KxDocumentAutomation::put_UndoLimit(SHORT megabytes) {
  // Out-of-range limits are pulled to the nearest bound and not refused: 0 or -5 becomes 1, 8
  // stays 8 and 500 becomes 20.
  m_document.SetUndoLimit(std::clamp(megabytes, kMinUndoLimit, kMaxUndoLimit));
}

double KxDocumentAutomation::get_ViewWidth() const {
  const KxFigureControl* control = m_document.GetFigureControl();
  // Either the control or its view may be absent; both cases end as a width of 0.0.
  const KxFigureView* view = control ? control->GetView() : nullptr;
  if (!view) return 0.0;
  const KxPixelRect client = view->GetClientRect();
  // Width in pixels times drawing units per pixel: a client area from 0 to 800 at a pixel size of
  // 0.25 gives 200.0.
  return static_cast<double>(client.right - client.left) * view->GetPixelSize();
}

// Shared body of PickEntity and PickEntity3D. The member pointer selects the view's hit test, so
// both treat null outputs, missing views and unreadable points alike.
HRESULT KxDocumentAutomation::PickWith(const VARIANT& point, kxFigure** entity,
                                       CKxFigure* (KxDocumentView::*pick)(const KxPoint3d&)) {
  if (!entity) return E_POINTER;
  *entity = nullptr;
  KxPoint3d viewPoint;
  KxDocumentView* view = View();
  if (view && ViewPointOf(point, viewPoint)) PutFigure(entity, (view->*pick)(viewPoint));
  return S_OK;
}

HRESULT KxDocumentAutomation::PickEntity(VARIANT point, kxFigure** entity) {
  return PickWith(point, entity, &KxDocumentView::GetEntityAtPoint);
}

HRESULT KxDocumentAutomation::PickEntityAndMatrix(VARIANT point, kxmatrix** matrix, kxFigure** entity) {
  // Both pointers are tested before either output is touched, so E_POINTER leaves the caller's
  // matrix unreleased and still valid.
  if (!matrix || !entity) return E_POINTER;
  ReleaseMatrix(matrix);
  *entity = nullptr;
  KxPoint3d viewPoint;
  KxDocumentView* view = View();
  if (!view || !ViewPointOf(point, viewPoint)) return S_OK;
  KxMatrix hit;
  // The matrix starts as the identity, so it holds defined values even if the hit test finds a
  // figure and leaves it alone.
  KxMatrix::Identity(hit);
  // A matrix object is made only for a hit. After a miss both outputs stay null.
  if (CKxFigure* found = view->GetEntityAndMatrixAtPoint(viewPoint, hit)) {
    PutFigure(entity, found);
    PutMatrix(matrix, hit);
  }
  return S_OK;
}

HRESULT KxDocumentAutomation::PickEntity3D(VARIANT point, kxFigure** entity) {
  return PickWith(point, entity, &KxDocumentView::GetEntityAtPoint3D);
}

HRESULT KxDocumentAutomation::PickGrip(VARIANT point, kxFigure** entity, SHORT* gripIndex, SHORT* found) {
  if (!entity || !gripIndex || !found) return E_POINTER;
  *entity = nullptr;
  *found = 0;
  KxPoint3d viewPoint;
  KxDocumentView* view = View();
  if (!view || !ViewPointOf(point, viewPoint)) return S_OK;
  // The index is collected in a local, so the caller's gripIndex is written only on a hit. After a
  // miss it keeps its old value, and found must be read first.
  SHORT index = 0;
  if (CKxFigure* hit = view->GetGripAtPoint(viewPoint, index)) {
    PutFigure(entity, hit);
    *gripIndex = index;
    *found = 1;
  }
  return S_OK;
}

HRESULT KxDocumentAutomation::PickNestedEntity(VARIANT point, kxFigure** entity, kxFigure** nested, kxmatrix** matrix,
                                               VARIANT_BOOL* found) {
  if (!entity || !nested || !matrix || !found) return E_POINTER;
  // Out only: what the caller left there is not read.
  *entity = nullptr;
  *nested = nullptr;
  *matrix = nullptr;
  *found = VARIANT_FALSE;
  KxPoint3d viewPoint;
  KxDocumentView* view = View();
  if (!view || !ViewPointOf(point, viewPoint)) return S_OK;
  CKxFigure* outer = nullptr;
  CKxFigure* inner = nullptr;
  KxMatrix hit;
  KxMatrix::Identity(hit);
  // A hit counts only when the view reports one and gives both figures. A partial result leaves
  // all outputs empty and found at VARIANT_FALSE.
  if (view->GetNestedEntityAtPoint(viewPoint, outer, inner, hit) && outer && inner) {
    PutMatrix(matrix, hit);
    PutFigure(entity, outer);
    PutFigure(nested, inner);
    *found = VARIANT_TRUE;
  }
  return S_OK;
}

HRESULT KxDocumentAutomation::GetPicture(LONG width, LONG height, VARIANT lo, VARIANT hi, IDispatch** picture) {
  if (!picture) return E_POINTER;
  *picture = nullptr;
  // A bitmap of no pixels has no pixel size to draw at.
  if (width <= 0 || height <= 0) return E_INVALIDARG;
  KxPoint3d low;
  KxPoint3d high;
  KxDocumentView* view = View();
  // Both corners must convert before a picture is made. Otherwise the answer is S_OK with a null
  // picture, which the caller has to test for.
  if (view && VariantToPoint(lo, low) && VariantToPoint(hi, high))
    *picture = view->MakePicture(width, height, low, high);
  return S_OK;
}

HRESULT KxDocumentAutomation::DrawToDevice(LONG device, VARIANT lo, VARIANT hi, SHORT width, SHORT height) {
  if (width <= 0 || height <= 0) return E_INVALIDARG;
  KxDocumentView* view = View();
  // The handle is checked by the view, so without a view the call ends here with S_OK, whatever
  // device number was given.
  if (!view) return S_OK;
  // A client's number is only ever a handle of this module's own devices.
  if (!view->IsLiveDevice(device)) return E_INVALIDARG;
  KxPoint3d low;
  KxPoint3d high;
  // Unreadable corners draw nothing and still answer S_OK.
  if (VariantToPoint(lo, low) && VariantToPoint(hi, high)) view->DrawIntoDevice(device, low, high, width, height);
  return S_OK;
}

void KxDocumentAutomation::get_LastPoint(VARIANT& out) const {
  const KxDocumentView* view = View();
  // Without a view the caller's VARIANT is left exactly as it was passed in.
  if (!view) return;
  const CKxLayOut& layout = KxDrawingTables::Of(m_document).GetDrawnLayout();
  KxPoint3d ucs;
  layout.WorldPointToUcs(view->GetReferencePoint(), ucs);
  KxPoint3d world;
  layout.ViewPointToWorld(ucs, world);
  PointToVariant(out, world);
}

void KxDocumentAutomation::ReleaseDeletedObjects() {
  // The undo store lets go of its objects before the document clears its deleted ones. A document
  // without an undo store goes straight to the second step.
  if (CUndo* undo = m_document.GetUndo()) undo->ReleaseObjects();
  m_document.ClearDeletedObjects();
}

void KxDocumentAutomation::ClearDeletedObjects() { ReleaseDeletedObjects(); }
