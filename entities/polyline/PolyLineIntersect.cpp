// Where a polyline meets another figure: each of its segments, as the free
// line or arc it is, crosses the other figure in turn (another polyline is
// then asked, roles exchanged, with that segment), so a polyline crosses
// every kind its lines and arcs cross.

#include "entities/polyline/PolyLine.h"

namespace {

constexpr double kSameExtrusionTolerance = 1e-8;

}  // namespace

bool CKxPolyLine::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                                bool swapped, int /*lastFlag*/) {
  if (!KxPoint3d::IsEqualTol(GetExtrusion(), other.GetExtrusion(), kSameExtrusionTolerance)) return false;
  if (IsSplined()) return false;
  bool found = false;
  for (std::size_t i = 0; i < GetSegmentCount(); ++i) {
    const KxObjectRef<CKxFigure> segment = SegmentEntity(i);
    auto* operations = dynamic_cast<KxEntityOperations*>(segment.get());
    if (operations && operations->IntersectWith(other, mode, points, testFlag, swapped, 0)) found = true;
  }
  return found;
}
