// The polyline's crossings with another figure: each segment, made as the
// line or arc it is, crosses the other figure as that kind does.

#include "core/geometry/Point3d.h"
#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"

namespace {

constexpr double kSamePlaneTolerance = 1e-8;

}  // namespace

bool CKxPolyLine::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                                bool swapped, int /*lastFlag*/) {
  if (IsSplined() || !KxPoint3d::IsEqualTol(GetExtrusion(), other.GetExtrusion(), kSamePlaneTolerance)) return false;
  bool found = false;
  for (std::size_t i = 0; i < GetSegmentCount(); ++i) {
    const KxObjectRef<CKxFigure> segment(MakeSegmentEntity(static_cast<long>(i)));
    auto* operations = dynamic_cast<KxEntityOperations*>(segment.get());
    if (operations && operations->IntersectWith(other, mode, points, testFlag, swapped, 0)) found = true;
  }
  return found;
}
