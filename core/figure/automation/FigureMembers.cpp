// The figure's answers to kxPrimary, kxFigure and the members past the type
// library, for every figure.

#include <cmath>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/values/MatrixValue.h"
#include "core/variant/OleArrays.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "core/xproperty/XPropertyList.h"
#include "platform/mfc/Array.h"

namespace {

// Crossings closer than this are one point for the client.
constexpr double kIntersectionDuplicateTolerance = 1e-6;

// By layer and by block cross as 999 and 998.
constexpr LONG kPenStyleOffset = 1000;

// The figure as kxFigure with a reference for the caller, or null.
kxFigure* FigureFace(CKxFigure& figure) {
  kxFigure* face = nullptr;
  if (FAILED(figure.ExternalQueryInterface(IID_kxFigure, reinterpret_cast<void**>(&face)))) return nullptr;
  return face;
}

// An [in, out] interface argument takes a new value: the one passed in goes.
void Replace(kxFigure** slot, kxFigure* value) {
  if (*slot) (*slot)->Release();
  *slot = value;
}

HRESULT PointsToClient(const std::vector<CKxDoublePoint>& found, VARIANT& out) {
  CArray<CKxDoublePoint> points;
  for (const CKxDoublePoint& point : found) points.Add(point);
  return static_cast<HRESULT>(PointArrayToVariant(points, out));
}

}  // namespace

HRESULT CKxFigure::Copy(kxPrimary** copy) {
  if (!copy) return E_POINTER;
  *copy = nullptr;
  const KxComRef<IDispatch> clone = KxComRef<IDispatch>::Attach(Copy());
  return clone ? clone->QueryInterface(IID_kxPrimary, reinterpret_cast<void**>(copy)) : S_OK;
}

CKxObject& CKxFigure::get_XProperties() const { return GetXProperties(); }

KxComRef<IDispatch> CKxFigure::get_PenColor() { return KxComRef<IDispatch>::Attach(GetPenColor()); }

LONG CKxFigure::get_PenStyle() const {
  const auto style = static_cast<SHORT>(GetPenStyle());
  return style < 0 ? style + kPenStyleOffset : style;
}

void CKxFigure::put_PenStyle(LONG style) {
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
  Replace(thisEntity, FigureFace(*this));
  auto* operations = dynamic_cast<KxEntityOperations*>(this);
  if (!operations) return S_OK;
  CKxFigure* remaining = this;
  CKxFigure* made = nullptr;
  *broken = operations->Break(remaining, first, second, made) ? 1 : 0;
  if (!remaining) Replace(thisEntity, nullptr);
  if (made) {
    *newEntity = FigureFace(*made);
    made->ExternalRelease();  // the client's reference is now the only one
  }
  return S_OK;
}

double CKxFigure::get_Area() { return std::fabs(GetArea()); }

void CKxFigure::Transformby(IDispatch* matrix) {
  if (const Ckxmatrix* own = Ckxmatrix::FromUnknown(matrix)) Transformby(own->Matrix(), 1);
}

void CKxFigure::GetSamplePoints(LONG resolution, double pixelSize, VARIANT& points) {
  std::vector<KxPoint3d> samples;
  GetSamplePoints(static_cast<double>(resolution), pixelSize, samples);
  PointsToVariant(samples.data(), samples.size(), points);
}

HRESULT CKxFigure::GetPolyFace(LONG segments, IDispatch** polyface) {
  if (!polyface) return E_POINTER;
  *polyface = nullptr;
  CKxFigure* mesh = GetPolyFace(static_cast<int>(segments));
  if (!mesh) return S_OK;
  const HRESULT hr = mesh->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(polyface));
  mesh->ExternalRelease();  // the maker's reference: the caller's is the only one
  return hr;
}

KxComRef<IDispatch> CKxFigure::get_Layer() const {
  CKxLayer* layer = ResolveLayer();
  if (!layer || !KxGetLayerInterfaceProvider()) return nullptr;
  return KxComRef<IDispatch>::Attach(KxGetLayerInterfaceProvider()(layer));
}

HRESULT CKxFigure::get_GripPoints(VARIANT* points) {
  if (!points) return E_POINTER;
  VariantInit(points);
  std::vector<CKxDoublePoint> grips;
  GetGripPoints(grips);
  return PointsToClient(grips, *points);
}
