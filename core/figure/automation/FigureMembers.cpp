// The figure's answers to kxPrimary, kxFigure and the members past the type
// library, for every figure.

#include <cmath>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureDocument.h"
#include "core/figure/FigureRender.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "core/values/MatrixValue.h"
#include "core/variant/OleArrays.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "core/xproperty/XPropertyList.h"
#include "platform/com/SafeArray.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/Exception.h"

namespace {

// Crossings closer than this are one point for the client.
constexpr double kIntersectionDuplicateTolerance = 1e-6;

// By layer and by block cross as 999 and 998.
constexpr LONG kPenStyleOffset = 1000;

// The figure as kxFigure with a reference for the caller, or null.
kxFigure* FigureFace(CKxFigure& figure) {
  // A figure can refuse kxFigure, as table records do in GetInterfaceHook, so callers have to be
  // ready for null.
  kxFigure* face = nullptr;
  if (FAILED(figure.ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&face)))) return nullptr;
  return face;
}

// An [in, out] interface argument takes a new value: the one passed in goes.
void Replace(kxFigure** slot, kxFigure* value) {
  // The reference on value must be taken before this call. Both pointers may belong to the same
  // figure, and this Release could otherwise be its last.
  if (*slot) (*slot)->Release();
  *slot = value;
}

HRESULT PointsToClient(const std::vector<CKxDoublePoint>& found, VARIANT& out) {
  CArray<CKxDoublePoint> points;
  for (const CKxDoublePoint& point : found) points.Add(point);
  return static_cast<HRESULT>(PointArrayToVariant(points, out));
}

}  // namespace

HRESULT CKxFigure::put_Handle(const CString& handle) {
  // Handles are checked against a document, so a figure without one, or an empty handle, goes
  // straight to SetHandleText. A handle already held is refused before CorrectMaxHandle runs,
  // which leaves document and figure as they were.
  if (const KxFigureDocument* document = FigureDocument(); document && !handle.IsEmpty()) {
    if (document->IsHandleHeld(handle, *this)) return E_INVALIDARG;
    GetDocument()->CorrectMaxHandle(handle);
  }
  SetHandleText(handle);
  return S_OK;
}

HRESULT CKxFigure::Copy(kxPrimary** copy) {
  if (!copy) return E_POINTER;
  *copy = nullptr;
  // Attach takes over the reference that Copy returns without adding another. It is given up on
  // return, after the query has taken the client's own.
  const KxComRef<IDispatch> clone = KxComRef<IDispatch>::Attach(Copy());
  return clone ? clone->QueryInterface(IID_kxPrimary, reinterpret_cast<void**>(copy)) : S_OK;
}

CKxObject& CKxFigure::get_XProperties() const { return GetXProperties(); }

KxComRef<IDispatch> CKxFigure::get_PenColor() { return KxComRef<IDispatch>::Attach(GetPenColor()); }

LONG CKxFigure::get_PenStyle() const {
  // The cast gives the stored WORD its sign. Without it 0xFFFF would read as 65535 and miss the
  // offset; with it, -1 becomes 999 and -2 becomes 998.
  const auto style = static_cast<SHORT>(GetPenStyle());
  return style < 0 ? style + kPenStyleOffset : style;
}

void CKxFigure::put_PenStyle(LONG style) {
  // A style other than the two named ones keeps just its low 16 bits, so 65536 would be stored as
  // 0.
  WORD stored = static_cast<WORD>(style);
  if (style == KxPenByLayer) stored = 0xFFFF;
  if (style == KxPenByBlock) stored = 0xFFFE;
  SetPenStyle(stored);
}

HRESULT CKxFigure::IntersectWith(IDispatch* entity, KxConstInters option, VARIANT* points) {
  if (!points) return E_POINTER;
  VariantClear(points);
  CKxFigure* other = FromDispatchAs<CKxFigure>(entity, IID_IDispatch);
  if (!other) return E_INVALIDARG;
  std::vector<CKxDoublePoint> found;
  // A figure whose class has no KxEntityOperations finds no crossings, and the client gets the
  // empty list instead of an error.
  if (auto* operations = dynamic_cast<KxEntityOperations*>(this)) {
    operations->IntersectWith(*other, static_cast<int>(option), found, 0, false, 0);
    RemoveDuplicatePoints(found, kIntersectionDuplicateTolerance);
  }
  return PointsToClient(found, *points);
}

HRESULT CKxFigure::Break(VARIANT p1, VARIANT p2, kxFigure** thisEntity, kxFigure** newEntity, VARIANT_BOOL* broken) {
  if (!broken || !thisEntity || !newEntity) return E_POINTER;
  *broken = 0;
  *newEntity = nullptr;  // an [out] value: whatever the caller left there is not its to release
  KxPoint3d first;
  KxPoint3d second;
  if (!VariantToPoint(p1, first) || !VariantToPoint(p2, second)) return S_OK;
  // Set before the class is asked for its operations, so a figure that cannot be broken still
  // hands itself back, with 0 in *broken.
  Replace(thisEntity, FigureFace(*this));
  auto* operations = dynamic_cast<KxEntityOperations*>(this);
  if (!operations) return S_OK;
  CKxFigure* remaining = this;
  CKxFigure* made = nullptr;
  *broken = operations->Break(remaining, first, second, made) ? 1 : 0;
  // A null remaining means that this figure is not what is left, so the reference handed out above
  // is taken back.
  if (!remaining) Replace(thisEntity, nullptr);
  if (made) {
    *newEntity = FigureFace(*made);
    made->ExternalRelease();  // the client's reference is now the only one
  }
  return S_OK;
}

double CKxFigure::get_Area() { return std::fabs(GetArea()); }

void CKxFigure::Transformby(IDispatch* matrix) {
  KxFigureControl* control = FigureControl();
  // FALSE asks for the pointer without a reference, so self is borrowed for the two hooks and not
  // released.
  IDispatch* self = GetIDispatch(FALSE);
  // An answer of 1 refuses the change and the figure stays as it was. The hook runs before the
  // matrix is read; the after hook follows just when a transform was made.
  if (control && control->BeforeModifyHook(self, kKxModifyTransform, CVariant().get()) == 1) return;
  const Ckxmatrix* own = Ckxmatrix::FromUnknown(matrix);
  if (!own) return;
  Transformby(own->Matrix(), 1);
  if (control) control->AfterModifyHook(self, kKxModifyTransform);
}

void CKxFigure::Explode(VARIANT_BOOL keepEntity, VARIANT& parts) {
  const auto made = KxMakeObject<CKxObList>(10);
  Explode(*made, static_cast<LONG>(keepEntity), 1);
  const auto count = static_cast<ULONG>(made->GetCount());
  // When no part was made, the caller's variant is left untouched, not even cleared.
  if (count > 0) {
    SAFEARRAY* array = SafeArrayCreateVector(VT_DISPATCH, 0, count);
    if (!array) AfxThrowMemoryException();
    LONG index = 0;
    for (CKxFigure& part : KxLiveMembers<CKxFigure>(*made)) {
      kxFigure* face = FigureFace(part);
      // The array takes a reference of its own; the one the query took goes.
      const HRESULT put = SafeArrayPutElement(array, &index, static_cast<IDispatch*>(face));
      if (face) face->Release();
      if (FAILED(put)) {
        // Destroying the array also releases the parts already put in it.
        SafeArrayDestroy(array);
        AfxThrowMemoryException();
      }
      ++index;
    }
    // The old value goes only once the array is complete, so a failure above leaves the variant as
    // it was. From here on the variant owns the array.
    VariantClear(&parts);
    parts.vt = VT_ARRAY | VT_DISPATCH;
    parts.parray = array;
  }
  // Parts that also joined this figure's own list keep it as their owner
  // when the temporary list lets them go.
  CKxObList* home = GetOwnerList();
  std::vector<CKxObject*> alsoHome;
  if (home) {
    for (CKxObject& part : KxLiveMembers<CKxObject>(*made)) {
      if (home->Find(&part)) alsoHome.push_back(&part);
    }
  }
  // alsoHome has to be filled before this, while the temporary list still holds its parts, and the
  // owners are set after it so that the release cannot undo them.
  made->ReleaseAllIfOwner();
  for (CKxObject* part : alsoHome) part->SetOwnerList(home);
}

void CKxFigure::GetSamplePoints(LONG resolution, double pixelSize, VARIANT& points) {
  std::vector<KxPoint3d> samples;
  GetSamplePoints(static_cast<double>(resolution), pixelSize, samples);
  PointsToVariant(samples.data(), samples.size(), points);
}

HRESULT CKxFigure::GetPolyFace(LONG segments, IDispatch** polyface) {
  if (!polyface) return E_POINTER;
  *polyface = nullptr;
  // The single int argument picks the overload that makes the mesh, not this one.
  CKxFigure* mesh = GetPolyFace(static_cast<int>(segments));
  if (!mesh) return S_OK;
  const HRESULT hr = mesh->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(polyface));
  mesh->ExternalRelease();  // the maker's reference: the caller's is the only one
  return hr;
}

KxComRef<IDispatch> CKxFigure::get_Layer() const {
  CKxLayer* layer = ResolveLayer();
  if (!layer || !KxGetLayerInterfaceProvider()) return nullptr;
  // The provider has already added the caller's reference, so Attach adds none.
  return KxComRef<IDispatch>::Attach(KxGetLayerInterfaceProvider()(layer));
}

void CKxFigure::DrawGrips() {
  const KxFigureControl* control = FigureControl();
  // Without a control, or with one that has no view, there is nowhere to draw and the call does
  // nothing.
  if (KxFigureView* view = control ? control->GetView() : nullptr) view->DrawGrips(*this);
}

HRESULT CKxFigure::get_GripPoints(VARIANT* points) {
  if (!points) return E_POINTER;
  // VariantInit frees nothing, unlike the VariantClear in IntersectWith, so a variant used before
  // must be cleared by the caller.
  VariantInit(points);
  std::vector<CKxDoublePoint> grips;
  GetGripPoints(grips);
  return PointsToClient(grips, *points);
}
