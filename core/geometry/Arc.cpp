#include "core/geometry/Arc.h"

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Circle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Tolerance.h"

bool KxArcFrom3Points(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p2, double& cx, double& cy,
                      double& radius, double& startAngle, double& endAngle) {
  KxPoint3d centre;
  if (!KxChordBisectorsCross(p0, p2, p0, p1, 100.0, centre)) return false;

  cx = centre.x;
  cy = centre.y;
  radius = KxDistance2d(centre, p0);
  // s > pi: p2 lies on the clockwise side of p0->p1, so the counter-clockwise
  // arc through it starts at p1.
  double s = KxAngle2d(p0, p1) - KxAngle2d(p0, p2);
  if (s < 0.0) s += KX_2PI;
  KxArcEndAngles(centre, p0, p1, s > KX_PI, startAngle, endAngle);
  return true;
}

void KxArcEndAngles(const KxPoint3d& centre, const KxPoint3d& p0, const KxPoint3d& p1, bool reversed,
                    double& startAngle, double& endAngle) {
  startAngle = KxAngle2d(centre, reversed ? p1 : p0);
  endAngle = KxAngle2d(centre, reversed ? p0 : p1);
}

bool KxIsPointOnArc2d(const KxPoint3d& centre, const KxPoint3d& startPoint, const KxPoint3d& endPoint,
                      const KxPoint3d& p) {
  const double radius = KxDistance2d(centre, startPoint);
  if (KxIsFullCircleByPoints(centre, startPoint, endPoint)) return KxIsPointOnCircle2d(centre, radius, p);
  if (KxIsEqual(KxDistance2d(p, startPoint), 0.0, 1e-5) || KxIsEqual(KxDistance2d(p, endPoint), 0.0, 1e-5)) return true;
  return KxIsEqual(KxDistance2d(centre, p), radius, 1e-5) &&
         KxArcSweepAngle(startPoint, centre, p) <= KxArcSweepAngle(startPoint, centre, endPoint);
}
