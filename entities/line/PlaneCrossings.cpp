/*
 * Each function hands its arguments unchanged to a planar routine. Intersect2d.h is included here
 * and not in the header, which keeps its names away from files that include only the wrappers.
 */
#include "entities/line/PlaneCrossings.h"

#include "core/geometry/Intersect2d.h"

namespace kx_line {

bool CrossLines2d(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& p3, const KxPoint3d& p4,
                  KxPoint3d& out) {
  constexpr int kInfiniteLines = 0;
  // Turns the routine's count into a yes or no.
  return KxIntersectLines2d(kInfiniteLines, p1, p2, p3, p4, out) > 0;
}

int CrossCircle2d(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double radius,
                  KxPoint3d& out1, KxPoint3d& out2) {
  return KxIntersectLineCircle2d(p0, p1, centre, radius, out1, out2);
}

int CrossEllipse2d(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double rotation, double a,
                   double b, KxPoint3d& out1, KxPoint3d& out2) {
  return KxIntersectLineEllipse2d(p0, p1, centre, rotation, a, b, out1, out2);
}

}  // namespace kx_line
