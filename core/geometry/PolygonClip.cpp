/*
 * Cuts a polygon to a box by running it through ClipToSide side after side, the output of one pass
 * being the input of the next. A pass keeps the inside vertices and adds a point wherever an edge
 * changes sides.
 */
#include "core/geometry/PolygonClip.h"

#include <array>

namespace {

// One side of the box: which coordinate it bounds, the bound and whether
// the inside lies below it.
struct Side {
  bool alongX;
  double bound;
  bool insideBelow;

  double Coordinate(const KxPlanePoint& p) const { return alongX ? p.x : p.y; }
  bool Inside(const KxPlanePoint& p) const { return insideBelow ? Coordinate(p) <= bound : Coordinate(p) >= bound; }
  // Where the segment a-b, whose ends lie on either side, crosses the side.
  KxPlanePoint Crossing(const KxPlanePoint& a, const KxPlanePoint& b) const {
    // Just one end is inside, so the two coordinates differ and the divisor is not zero. With
    // bound x = 5, a = (2,0) and b = (6,8), t is 0.75 and the result (5,6).
    const double t = (bound - Coordinate(a)) / (Coordinate(b) - Coordinate(a));
    return alongX ? KxPlanePoint{bound, a.y + (b.y - a.y) * t} : KxPlanePoint{a.x + (b.x - a.x) * t, bound};
  }
};

std::vector<KxPlanePoint> ClipToSide(const std::vector<KxPlanePoint>& polygon, const Side& side) {
  std::vector<KxPlanePoint> kept;
  kept.reserve(polygon.size() + 2);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const KxPlanePoint& from = polygon[i];
    const KxPlanePoint& to = polygon[(i + 1) % polygon.size()];
    const bool fromInside = side.Inside(from);
    const bool toInside = side.Inside(to);
    // from goes in ahead of the crossing, which keeps the vertices in outline order.
    if (fromInside) kept.push_back(from);
    if (fromInside != toInside) kept.push_back(side.Crossing(from, to));
  }
  return kept;
}

}  // namespace

std::vector<KxPlanePoint> KxClipPolygonToBox(const std::vector<KxPlanePoint>& polygon, const KxPlaneBox& box) {
  const std::array<Side, 4> sides{Side{true, box.minX, false}, Side{true, box.maxX, true}, Side{false, box.minY, false},
                                  Side{false, box.maxY, true}};
  std::vector<KxPlanePoint> clipped = polygon;
  for (const Side& side : sides) {
    // Fewer than three points enclose nothing, so the remaining sides are skipped.
    if (clipped.size() < 3) break;
    clipped = ClipToSide(clipped, side);
  }
  return clipped;
}
