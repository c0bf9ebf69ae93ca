// Where a polyline meets another figure: each of its segments, as the free
// line or arc it is, crosses the other figure in turn (another polyline is
// then asked, roles exchanged, with that segment), so a polyline crosses
// every kind its lines and arcs cross.

#include "entities/common/IntersectHandOver.h"
#include "entities/polyline/PolyLine.h"

bool CKxPolyLine::IntersectWith(CKxFigure& other, int mode, std::vector<CKxDoublePoint>& points, int testFlag,
                                bool swapped, int /*lastFlag*/) {
  if (!KxShareObjectPlane(*this, other)) return false;
  if (IsSplined()) return false;
  bool found = false;
  for (std::size_t i = 0; i < GetSegmentCount(); ++i) {
    const KxObjectRef<CKxFigure> segment = SegmentEntity(i);
    auto* operations = dynamic_cast<KxEntityOperations*>(segment.get());
    if (operations && operations->IntersectWith(other, mode, points, testFlag, swapped, 0)) found = true;
  }
  return found;
}
