#include "core/geometry/Angle.h"

#include <cmath>

#include "core/geometry/Constants.h"
#include "core/geometry/GeometrySettings.h"
#include "core/geometry/Tolerance.h"

double KxAngle2d(const KxPoint3d& a, const KxPoint3d& b) {
  double angle = std::atan2(b.y - a.y, b.x - a.x);
  KxNormalizeAngle(angle);
  return angle;
}

double KxVectorAngle2d(double dx, double dy) {
  if (KxIsEqual(dx, 0.0, 1e-8)) return dy > 0.0 ? KX_PI_2 : KX_3PI_2;
  if (KxIsEqual(dy, 0.0, 1e-8)) return dx > 0.0 ? 0.0 : KX_PI;
  const double t = std::atan(std::fabs(dy) / std::fabs(dx));
  if (dx > 0.0) return dy > 0.0 ? t : KX_2PI - t;
  return dy > 0.0 ? KX_PI - t : t + KX_PI;
}

bool KxIsEqualAngle(double a, double b, double tol) {
  double ab = a - b;
  double ba = b - a;
  KxNormalizeAngle(ab);
  KxNormalizeAngle(ba);
  return KxIsEqual(ab, 0.0, tol) || KxIsEqual(ba, 0.0, tol);
}

namespace {
double SweepOf(double s) {
  if (s <= 0.0 || KxIsEqual(s, 0.0, 1e-6)) s += KX_2PI;
  return s;
}
}  // namespace

double KxArcSweepAngle(const KxPoint3d& start, const KxPoint3d& centre, const KxPoint3d& end) {
  return SweepOf(KxAngle2d(centre, end) - KxAngle2d(centre, start));
}

double KxSweepFromAngles(double a0, double a1) { return SweepOf(a1 - a0); }

bool KxIsFullCircleAngles(double a0, double a1) {
  if (!KxZeroSweepIsFullCircle()) return false;
  KxNormalizeAngle(a0);
  KxNormalizeAngle(a1);
  const double difference = std::fabs(a1 - a0);
  return KxIsEqual(difference, 0.0, 1e-8) || KxIsEqual(difference, KX_2PI, 1e-8);
}

bool KxIsFullCircleByPoints(const KxPoint3d& centre, const KxPoint3d& p0, const KxPoint3d& p1) {
  if (!KxZeroSweepIsFullCircle()) return false;
  return KxIsFullCircleAngles(KxAngle2d(centre, p0), KxAngle2d(centre, p1));
}
