#include "core/geometry/Ellipse.h"

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Tolerance.h"

void KxEllipseRadiusAtAngle(double angle, const KxPoint3d& /*centre*/, double /*reserved*/, double a, double b,
                            double& radius, double& x, double& y) {
  KxNormalizeAngle(angle);
  const double t = std::tan(angle);
  x = std::sqrt(a * a * b * b / (t * t * a * a + b * b));
  y = std::fabs(x * t);
  if (angle >= KX_PI_2 && angle < KX_3PI_2) x = -x;
  if (angle >= KX_PI && angle < KX_2PI) y = -y;
  radius = std::sqrt(x * x + y * y);
}

void KxEllipseArcEndPoints(const KxPoint3d& centre, double rotation, double a, double b, double start, double end,
                           KxPoint3d& p0, KxPoint3d& p1) {
  double r0 = 0.0;
  double r1 = 0.0;
  double x = 0.0;
  double y = 0.0;
  KxEllipseRadiusAtAngle(start, centre, 0.0, a, b, r0, x, y);
  KxEllipseRadiusAtAngle(end, centre, 0.0, a, b, r1, x, y);
  p0 = KxPolarPoint(centre, rotation + start, r0);
  p1 = KxPolarPoint(centre, rotation + end, r1);
}

void KxWorldToEllipseFrame(double x, double y, double cx, double cy, double rotation, double& u, double& v) {
  const double c = std::cos(rotation);
  const double s = std::sin(rotation);
  const double dx = x - cx;
  const double dy = y - cy;
  u = dx * c + dy * s;
  v = dy * c - dx * s;
}

void KxEllipseFrameToWorld(double u, double v, double cx, double cy, double rotation, double& x, double& y) {
  const double c = std::cos(rotation);
  const double s = std::sin(rotation);
  x = u * c - v * s + cx;
  y = u * s + v * c + cy;
}

namespace {
// Direction of the tangent line of slope num / den; when both vanish (the point
// sits on an axis extension at x0 = +-a) the other form of the same root.
double SlopeDirection(double num, double den, double altNum, double altDen) {
  if (num == 0.0 && den == 0.0) return std::atan2(altNum, altDen);
  return std::atan2(num, den);
}
}  // namespace

int KxEllipseTangentsFromPoint(const KxPoint3d& p, double a, double b, KxPoint3d& t1, KxPoint3d& t2) {
  const double x0 = KxIsEqual(p.x, 0.0, 1e-8) ? 0.0 : p.x;
  const double y0 = KxIsEqual(p.y, 0.0, 1e-8) ? 0.0 : p.y;
  // Slopes m of the tangents: A m^2 + B m + C = 0.
  const double A = a * a - x0 * x0;
  const double B = 2.0 * x0 * y0;
  const double C = b * b - y0 * y0;
  const double D = B * B - 4.0 * A * C;
  if (D < 0.0) return 0;
  if (KxIsEqual(D, 0.0, 1e-8)) {
    t1 = p;
    return 1;
  }
  const double root = std::sqrt(D);
  // The slopes as directions, so that a vertical tangent (A = 0) needs no
  // division: m1 = (root - B) / 2A = 2C / (-B - root), m2 likewise.
  const double theta1 = SlopeDirection(root - B, 2.0 * A, 2.0 * C, -B - root);
  const double theta2 = SlopeDirection(-B - root, 2.0 * A, 2.0 * C, -B + root);

  const KxPoint3d origin;
  const KxPoint3d base{x0, y0, p.z};
  int count = 0;
  KxPoint3d q1;
  KxPoint3d q2;
  if (KxIntersectLineEllipse2d(base, KxPolarPoint(base, theta1, 1.0), origin, 0.0, a, b, q1, q2) > 0) {
    t1 = q1;
    ++count;
  }
  if (KxIntersectLineEllipse2d(base, KxPolarPoint(base, theta2, 1.0), origin, 0.0, a, b, q1, q2) > 0) {
    t2 = q1;
    ++count;
  }
  return count;
}

bool KxIsPointOnEllipse(const KxPoint3d& centre, double rotation, double a, double b, const KxPoint3d& p) {
  double u = 0.0;
  double v = 0.0;
  KxWorldToEllipseFrame(p.x, p.y, centre.x, centre.y, rotation, u, v);
  return KxIsEqual(u * u / (a * a) + v * v / (b * b), 1.0, 5e-4);
}

namespace {
// The sweep test of the on-arc routine with unit points at the two angles. The
// circular test accepts its own end points before the sweep test; here the ends
// are accepted by direction, else a point at the start angle (whose sweep from
// the start is a full turn) would fall off its own arc.
bool WithinSweep(const KxPoint3d& centre, double s, double e, const KxPoint3d& p) {
  const double direction = KxAngle2d(centre, p);
  if (KxIsEqualAngle(direction, s, 1e-5) || KxIsEqualAngle(direction, e, 1e-5)) return true;
  const KxPoint3d startPoint = KxPolarPoint(centre, s, 1.0);
  const KxPoint3d endPoint = KxPolarPoint(centre, e, 1.0);
  return KxArcSweepAngle(startPoint, centre, p) <= KxArcSweepAngle(startPoint, centre, endPoint);
}
}  // namespace

bool KxIsPointOnEllipseArc(const KxPoint3d& centre, double rotation, double a, double b, double start, double end,
                           const KxPoint3d& p) {
  double s = start + rotation;
  double e = end + rotation;
  KxNormalizeAngle(s);
  KxNormalizeAngle(e);
  if (!KxIsPointOnEllipse(centre, rotation, a, b, p)) return false;
  if (KxIsEqual(s, e, 5e-5) || (KxIsEqual(s, 0.0, 1e-5) && KxIsEqual(e, KX_2PI, 1e-5))) return true;
  return WithinSweep(centre, s, e, p);
}

bool KxIsPointInEllipseSector(const KxPoint3d& p, const KxPoint3d& centre, double rotation, double a, double b,
                              double start, double end) {
  double radius = 0.0;
  double x = 0.0;
  double y = 0.0;
  KxEllipseRadiusAtAngle(KxAngle2d(centre, p) - rotation, centre, 0.0, a, b, radius, x, y);
  if (KxDistance2d(centre, p) > radius) return false;
  double s = start + rotation;
  double e = end + rotation;
  KxNormalizeAngle(s);
  KxNormalizeAngle(e);
  if (KxIsEqual(s, e, 5e-5)) return true;
  return WithinSweep(centre, s, e, p);
}
