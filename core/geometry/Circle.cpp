/*
 * Finds a circle's centre by crossing the perpendicular bisectors of two chords, and tests points
 * against a circle, all in XY.
 */
#include "core/geometry/Circle.h"

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"

bool KxChordBisectorsCross(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c, const KxPoint3d& d,
                           double normalLength, KxPoint3d& crossing) {
  // The crossing's determinant is normalLength squared times the sine of the angle between the
  // chords, so the length also shifts what counts as parallel.
  const KxPoint3d mab = KxMidPoint(a, b);
  const KxPoint3d mcd = KxMidPoint(c, d);
  const KxPoint3d nab = KxPolarPoint(mab, KxAngle2d(a, b) + KX_PI_2, normalLength);
  const KxPoint3d ncd = KxPolarPoint(mcd, KxAngle2d(c, d) + KX_PI_2, normalLength);
  return KxIntersectLines2d(0, mab, nab, mcd, ncd, crossing) != 0;
}

bool KxCircleFrom3Points(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p2, KxPoint3d& centre) {
  KxPoint3d found;
  if (!KxChordBisectorsCross(p0, p1, p1, p2, 1.0, found)) return false;
  // The crossing's own z is dropped; centre stays untouched on failure.
  centre = KxPoint3d{found.x, found.y, p0.z};
  return true;
}

bool KxIsPointOnCircle2d(const KxPoint3d& centre, double radius, const KxPoint3d& p) {
  return std::fabs(KxDistance2d(centre, p) - radius) < 1e-4;
}
