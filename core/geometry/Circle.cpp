#include "core/geometry/Circle.h"

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"

bool KxCircleFrom3Points(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p2, KxPoint3d& centre) {
  const KxPoint3d m01 = KxMidPoint(p0, p1);
  const KxPoint3d m12 = KxMidPoint(p1, p2);
  const KxPoint3d n01 = KxPolarPoint(m01, KxAngle2d(p0, p1) + KX_PI_2, 1.0);
  const KxPoint3d n12 = KxPolarPoint(m12, KxAngle2d(p1, p2) + KX_PI_2, 1.0);
  KxPoint3d found;
  if (KxIntersectLines2d(0, m01, n01, m12, n12, found) == 0) return false;
  centre = KxPoint3d{found.x, found.y, p0.z};
  return true;
}

bool KxIsPointOnCircle2d(const KxPoint3d& centre, double radius, const KxPoint3d& p) {
  return std::fabs(KxDistance2d(centre, p) - radius) < 1e-4;
}
