/*
 * Finds two snap points for a straight segment. The perpendicular foot is worked out in 3D on the
 * infinite line, whereas the nearest point is found by a crossing in the x-y plane and then held
 * to the segment.
 */
#include "entities/common/SegmentSnaps.h"

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Segment.h"

namespace {

constexpr double kOnLineTolerance = 1e-6;
// The 3D on-segment test of KxIsPointOnSegment.
constexpr int kSegmentTest3d = 0;

}  // namespace

std::optional<KxPoint3d> KxPerpendicularFoot(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& reference) {
  const KxPoint3d d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double lengthSquared = d.x * d.x + d.y * d.y + d.z * d.z;
  if (lengthSquared == 0.0) return std::nullopt;
  // t is not clamped: for a = (0,0,0), b = (4,0,0) and reference (6,3,0) it is 1.5, and the foot
  // (6,0,0) lies past b.
  const double t = ((reference.x - a.x) * d.x + (reference.y - a.y) * d.y + (reference.z - a.z) * d.z) / lengthSquared;
  const KxPoint3d foot{a.x + d.x * t, a.y + d.y * t, a.z + d.z * t};
  if (KxDistance3d(foot, reference) < kOnLineTolerance) return reference;
  return foot;
}

std::optional<KxPoint3d> KxNearestOnSegment(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& pick) {
  // A second point one unit from pick, at right angles to a-b, gives the crossing line its
  // direction.
  const KxPoint3d across = KxPolarPoint(pick, KxAngle2d(a, b) + KX_PI_2, 1.0);
  KxPoint3d crossing;
  if (KxIntersectLines2d(kKxInfiniteLines, a, b, pick, across, crossing) <= 0) return std::nullopt;
  if (KxIsPointOnSegment(a, b, crossing, kSegmentTest3d)) return crossing;
  return KxDistance3d(crossing, b) < KxDistance3d(crossing, a) ? b : a;
}
