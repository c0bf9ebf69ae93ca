// The transform family: the matrices behind move, rotate and scale, their
// recorded client forms, the extrusion setter and copies under a matrix.

#include "core/figure/Figure.h"
#include "core/figure/RecordedChange.h"
#include "core/object/ObList.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"

namespace {

// current := current, then step (step applied after what came before).
void Then(KxMatrix& current, const KxMatrix& step) { KxMatrix::Multiply(current, step, current); }

void Translate(KxMatrix& current, double x, double y, double z) {
  KxMatrix step;
  KxMatrix::Translation(x, y, z, step);
  Then(current, step);
}

void RotateZ(KxMatrix& current, double angle) {
  KxMatrix step;
  KxMatrix::RotationZ(angle, step);
  Then(current, step);
}

}  // namespace

void CKxFigure::MoveImpl(double fromX, double fromY, double fromZ, double toX, double toY, double toZ) {
  KxMatrix m;
  KxMatrix::Translation(toX - fromX, toY - fromY, toZ - fromZ, m);
  Transformby(m, 1);
}

void CKxFigure::RotateImpl(const KxPoint3d& base, double angle) {
  KxMatrix m;
  Translate(m, -base.x, -base.y, -base.z);
  RotateZ(m, angle);
  Translate(m, base.x, base.y, base.z);
  Transformby(m, 1);
}

void CKxFigure::ScaleImpl(double baseX, double baseY, double baseZ, double sx, double sy, double sz, double angle) {
  if (sx == 0.0 || sy == 0.0) return;
  KxMatrix m;
  Translate(m, -baseX, -baseY, -baseZ);
  if (angle != 0.0) RotateZ(m, angle);
  KxMatrix scaling;
  KxMatrix::Scaling(sx, sy, sz, scaling);
  Then(m, scaling);
  if (angle != 0.0) RotateZ(m, -angle);
  Translate(m, baseX, baseY, baseZ);
  Transformby(m, 1);
}

void CKxFigure::Move(const VARIANT& from, const VARIANT& to) {
  KxPoint3d start, end;
  if (!VariantToPoint(from, start) || !VariantToPoint(to, end)) return;
  KxRecordedChange(*this, [&] { MoveImpl(start.x, start.y, start.z, end.x, end.y, end.z); });
}

void CKxFigure::Rotate(const VARIANT& base, double angle) {
  KxPoint3d point;
  if (!VariantToPoint(base, point)) return;
  KxRecordedChange(*this, [&] { RotateImpl(point, angle); });
}

void CKxFigure::Scale(const VARIANT& base, double factor) {
  KxPoint3d point;
  if (!VariantToPoint(base, point)) return;
  KxRecordedChange(*this, [&] { ScaleImpl(point.x, point.y, point.z, factor, factor, factor, 0.0); });
}

void CKxFigure::SetExtrusionVector(const VARIANT& point) {
  KxPoint3d extrusion;
  // No point: nothing recorded or changed, but the drawing is marked all the same.
  if (!VariantToPoint(point, extrusion)) {
    MarkModified();
    return;
  }
  KxRecordedChange(*this, [&] {
    KxPoint3d normal;
    KxPoint3d::NormalizeTo(extrusion, normal);
    SetExtrusionValue(normal);
    MarkExtentsDirty();
  });
}

void CKxFigure::GetExtrusionVector(VARIANT& out) const { PointToVariant(out, GetExtrusion()); }

BOOL CKxFigure::CopyTransformed(BOOL /*uniformScale*/, const KxMatrix& m, CKxObList* first, CKxObList* second) {
  AppendTransformedCopy(Clone(), m, first, second);
  return TRUE;
}

void CKxFigure::AppendTransformedCopy(CKxFigure* copy, const KxMatrix& m, CKxObList* first, CKxObList* second) {
  if (!copy) return;
  copy->Transformby(m, 1);
  copy->SetHighLightState(kKxHighLightNormal);
  copy->Update();
  // The copy's creator reference passes to the first list that takes it;
  // a second list gets a reference of its own, so that neither list's
  // release frees the copy under the other.
  bool taken = false;
  for (CKxObList* list : {first, second}) {
    if (!list) continue;
    if (taken) copy->ExternalAddRef();
    if (list->Add(copy)) {
      taken = true;
    } else if (taken) {
      copy->ExternalRelease();
    }
  }
  if (!taken) copy->ExternalRelease();
}
