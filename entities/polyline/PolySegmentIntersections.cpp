/*
 * Finds crossings in two steps: the unbounded lines or whole circles under the segments are
 * intersected first, then the candidates that do not lie on the bounded pieces are dropped. The
 * single-pair functions share this filter, and the chain function runs the segment pair test for
 * each pairing, ordering the results along the first chain. The work is done in the plane, and a
 * kept point takes its z from the first segment's start.
 */
#include "entities/polyline/PolySegmentIntersections.h"

#include <algorithm>
#include <utility>

#include "core/geometry/Intersect2d.h"

namespace {

// The crossings of the two carriers (the lines or whole circles the
// segments lie on).
int CarrierCrossings(const KxPolySegment& a, const KxPolySegment& b, std::array<KxPoint3d, 2>& out) {
  if (!a.IsArc() && !b.IsArc()) return KxIntersectLines2d(kKxInfiniteLines, a.start, a.end, b.start, b.end, out[0]);
  if (a.IsArc() && b.IsArc()) return KxIntersectCircles2d(a.centre, a.radius, b.centre, b.radius, out[0], out[1]);
  const KxPolySegment& straight = a.IsArc() ? b : a;
  const KxPolySegment& round = a.IsArc() ? a : b;
  // Two coinciding points give the line no direction, so a segment without length has no crossing
  // with an arc.
  if (KxDistance2d(straight.start, straight.end) == 0.0) return 0;
  return KxIntersectLineCircle2d(straight.start, straight.end, round.centre, round.radius, out[0], out[1]);
}

bool IsOn(const KxPolySegment& segment, const KxPoint3d& point) {
  double along = 0.0;
  return segment.AlongAt(point, kKxOnSegmentTolerance, along);
}

// Keeps the candidates that pass, in order; the z is the first segment's.
int KeepOn(const KxPolySegment& first, int count, std::array<KxPoint3d, 2>& points, auto&& passes) {
  // Tangent circles give their one point twice.
  if (count == 2 && points[0] == points[1]) count = 1;
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    KxPoint3d point = points[static_cast<std::size_t>(i)];
    if (!passes(point)) continue;
    point.z = first.start.z;
    // Kept points move to the front of the same array. kept never runs ahead of i, so no candidate
    // is overwritten before it is read: if only the second passes, it lands in slot 0 and the
    // count is 1.
    points[static_cast<std::size_t>(kept++)] = point;
  }
  return kept;
}

}  // namespace

int KxIntersectPolySegments(const KxPolySegment& first, const KxPolySegment& second, std::array<KxPoint3d, 2>& out) {
  std::array<KxPoint3d, 2> candidates;
  const int count = CarrierCrossings(first, second, candidates);
  const int kept =
      KeepOn(first, count, candidates, [&](const KxPoint3d& p) { return IsOn(first, p) && IsOn(second, p); });
  // Only the first kept entries of out are written, so a caller must go by the returned count.
  std::copy_n(candidates.begin(), kept, out.begin());
  return kept;
}

int KxIntersectPolySegmentCircle(const KxPolySegment& segment, const KxPoint3d& centre, double radius,
                                 std::array<KxPoint3d, 2>& out) {
  std::array<KxPoint3d, 2> candidates;
  int count = 0;
  if (segment.IsArc()) {
    count = KxIntersectCircles2d(segment.centre, segment.radius, centre, radius, candidates[0], candidates[1]);
  } else if (KxDistance2d(segment.start, segment.end) != 0.0) {
    // A segment without length skips both branches and leaves count at 0.
    count = KxIntersectLineCircle2d(segment.start, segment.end, centre, radius, candidates[0], candidates[1]);
  }
  const int kept = KeepOn(segment, count, candidates, [&](const KxPoint3d& p) { return IsOn(segment, p); });
  std::copy_n(candidates.begin(), kept, out.begin());
  return kept;
}

std::vector<KxPoint3d> KxIntersectSegmentChains(std::span<const KxPolySegment> first,
                                                std::span<const KxPolySegment> second) {
  std::vector<KxPoint3d> points;
  std::vector<std::pair<double, KxPoint3d>> onSegment;
  for (const KxPolySegment& segment : first) {
    onSegment.clear();
    for (const KxPolySegment& other : second) {
      std::array<KxPoint3d, 2> found;
      const int count = KxIntersectPolySegments(segment, other, found);
      for (int i = 0; i < count; ++i) {
        double along = 0.0;
        // The result needs no check: the point has just passed the same test on this segment with
        // the same tolerance, and the z it was given since plays no part in it.
        segment.AlongAt(found[static_cast<std::size_t>(i)], kKxOnSegmentTolerance, along);
        onSegment.emplace_back(along, found[static_cast<std::size_t>(i)]);
      }
    }
    // Crossings were gathered in the order of the second chain; hits at distances 7 and 3 come out
    // as 3, 7. Equal distances keep the second chain's order.
    std::stable_sort(onSegment.begin(), onSegment.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, point] : onSegment) points.push_back(point);
  }
  return points;
}
