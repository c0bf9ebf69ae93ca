// The rectangle as its closed four-vertex polyline, and the services the
// polyline answers for it: sampling, snaps, crossings and explosion.

#include "core/figure/EntityOperations.h"
#include "core/geometry/PlineVertex.h"
#include "core/object/ObList.h"
#include "entities/common/IntersectHandOver.h"
#include "entities/common/fill/FillExplode.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"

// Builds a new polyline on each call from the current world corners, so nothing has to be kept in
// step when the rectangle changes. The closed flag supplies the side from c[3] back to c[0], which
// is why the first corner is not repeated.
KxObjectRef<CKxPolyLine> CKxRect::MakePolyLine() {
  const std::array<KxPoint3d, 4> c = GetWorldCorners();
  auto polyline =
      KxMakeObject<CKxPolyLine>(std::vector<PlineVertex>{PlineVertex(c[0], 0.0, 0), PlineVertex(c[1], 0.0, 0),
                                                         PlineVertex(c[2], 0.0, 0), PlineVertex(c[3], 0.0, 0)},
                                kKxPlineClosed);
  polyline->CopyProperties(this);
  polyline->Fill().CopyFrom(Fill());
  return polyline;
}

// The reference is released, so the caller takes over the polyline and has to let go of it.
CKxFigure* CKxRect::ToPolyline() { return MakePolyLine().release(); }

void CKxRect::CalcSamplePoints(double resolution, double precision, std::unique_ptr<PointList>& points,
                               BOOL objectPlane) {
  // A list that already holds points is left as it is, whatever resolution is asked for; a null or
  // empty one is filled.
  if (points && points->begin() != points->end()) return;
  MakePolyLine()->CalcSamplePoints(resolution, precision, points, objectPlane);
}

void CKxRect::GetSamplePoints(double resolution, double precision, std::vector<KxPoint3d>& points) {
  MakePolyLine()->GetSamplePoints(resolution, precision, points);
}

bool CKxRect::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                             int part, PointList& points) {
  return MakePolyLine()->GetOsnapPoints(view, mode, pick, reference, part, points);
}

bool CKxRect::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag, bool swapped,
                            int /*lastFlag*/) {
  // This comes first so that a figure outside the rectangle's plane costs no polyline.
  if (!KxShareObjectPlane(*this, other)) return false;
  const KxObjectRef<CKxPolyLine> polyline = MakePolyLine();
  return polyline && polyline->IntersectWith(other, mode, points, testFlag, swapped, 0);
}

bool CKxRect::Break(CKxFigure*& /*thisEntity*/, const KxPoint3d& /*p1*/, const KxPoint3d& /*p2*/,
                    CKxFigure*& newEntity) {
  // The rectangle is not split: the out pointer is cleared and the call reports false.
  newEntity = nullptr;
  return false;
}

// The polyline goes to target, and with a non-zero addToOwner the owner list is passed along as
// well. Erasing comes last, because the properties, the fill and the owner list are all read from
// this rectangle first; a non-zero keep leaves it in place.
void CKxRect::Explode(CKxObList& target, LONG keep, LONG addToOwner) {
  if (!GetDocument()) return;
  const KxObjectRef<CKxPolyLine> polyline = MakePolyLine();
  polyline->SetHighLightState(0);
  KxAddExplodedPart(*polyline, addToOwner ? GetOwnerList() : nullptr, target);
  if (!keep) Erase();
}
