/*
 * Tests points against segments and measures distances from the lengths between the points alone;
 * only the height interpolation works on coordinates directly.
 */
#include "core/geometry/Segment.h"

#include <cmath>

#include "core/geometry/Tolerance.h"

bool KxIsPointOnSegment2d(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& p, double tol) {
  // The tolerance bounds the detour through p, not its offset: 0.005 beside the middle of a
  // segment 10 long the sum grows by only about 5e-6, so 1e-5 still accepts it.
  return KxIsEqual(KxDistance2d(a, p) + KxDistance2d(b, p), KxDistance2d(a, b), tol);
}

bool KxIsPointOnSegment(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& p, int mode) {
  if (mode == 1) return KxIsPointOnSegment2d(a, b, p, 1e-5);

  const double d1 = KxDistance3d(p, a);
  const double d2 = KxDistance3d(p, b);
  const double d3 = KxDistance3d(a, b);
  const double s = (d1 + d2 + d3) / 2.0;
  if (KxIsEqual(s, d3, 1e-5) || KxIsEqual(d1, 0.0, 1e-5) || KxIsEqual(d2, 0.0, 1e-5) || KxIsEqual(s, 0.0, 1e-5))
    return true;
  const double area = std::sqrt(std::fabs(s * (s - d1) * (s - d2) * (s - d3)));
  return KxIsEqual(area, 0.0, 1e-5) && KxIsEqual(d1 + d2, d3, 1e-5);
}

double KxDistancePointToLine(const KxPoint3d& p, const KxPoint3d& a, const KxPoint3d& b) {
  const double d = KxDistance3d(a, b);
  const double e = KxDistance3d(p, a);
  const double f = KxDistance3d(p, b);
  if (KxIsEqual(e + f, d, 1e-5)) return 0.0;
  if (KxIsEqual(d, 0.0, 1e-6)) return e;
  // x: distance from b to the foot of p, by the law of cosines.
  const double x = std::fabs((d * d - e * e + f * f) / (2.0 * d));
  // For a = (0,0,0), b = (4,0,0), p = (1,3,0), x is (16 - 10 + 18) / 8 = 3 and the result sqrt(18
  // - 9) = 3.
  return std::sqrt(std::fabs(f * f - x * x));
}

void KxInterpolateZ(const KxPoint3d& p0, const KxPoint3d& p1, KxPoint3d& p) {
  // p is not limited to the span between p0 and p1; beyond it the height is extrapolated.
  if (p0.x != p1.x)
    p.z = p0.z + (p.x - p0.x) / (p1.x - p0.x) * (p1.z - p0.z);
  else if (p0.y != p1.y)
    p.z = p0.z + (p.y - p0.y) / (p1.y - p0.y) * (p1.z - p0.z);
  else
    p.z = p0.z;
}
