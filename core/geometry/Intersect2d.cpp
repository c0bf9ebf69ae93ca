/*
 * Intersects lines, circles, arcs, bulge segments and ellipses in XY, returning the number of
 * points found. Line against line is the base: the circle case uses it to drop a perpendicular
 * from the centre, the arc case filters the circle's points, and the bulge case picks between arc
 * and straight segment. The ellipse case solves in the ellipse's own frame instead. Points are
 * checked against segments, rays and arcs only after the unbounded curves have been crossed.
 */
#include "core/geometry/Intersect2d.h"

#include <cmath>
#include <cstring>

#include "core/geometry/Angle.h"
#include "core/geometry/Arc.h"
#include "core/geometry/Bulge.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Ellipse.h"
#include "core/geometry/Segment.h"
#include "core/geometry/Tolerance.h"

namespace {
bool IsOnRay(const KxPoint3d& origin, const KxPoint3d& through, const KxPoint3d& p) {
  // The ray's own origin has no direction; it lies on the ray. Directions are
  // compared modulo a turn so that a ray along +X is not lost to 0 versus 2pi.
  if (KxIsEqual(KxDistance2d(origin, p), 0.0, 5e-4)) return true;
  return KxIsEqualAngle(KxAngle2d(origin, through), KxAngle2d(origin, p), 5e-4);
}

// Mode 0 takes both lines as infinite, 1 both as segments. In 2 and 3 the second is a ray from p3
// through p4, with p1-p2 infinite in 2 and a segment in 3. Modes 4 and 5 bound only the first or
// only the second line. An unknown mode rejects every crossing.
bool IsAccepted(int mode, const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& p3, const KxPoint3d& p4,
                const KxPoint3d& p) {
  switch (mode) {
    case 0:
      return true;
    case 1:
      return KxIsPointOnSegment2d(p1, p2, p, 5e-4) && KxIsPointOnSegment2d(p3, p4, p, 5e-4);
    case 2:
      return IsOnRay(p3, p4, p);
    case 3:
      return KxIsPointOnSegment2d(p1, p2, p, 5e-4) && IsOnRay(p3, p4, p);
    case 4:
      return KxIsPointOnSegment2d(p1, p2, p, 5e-4);
    case 5:
      return KxIsPointOnSegment2d(p3, p4, p, 5e-4);
    default:
      return false;
  }
}

// Compares bytes, without a tolerance, so 0 and -0 count as different.
bool BitIdentical(const KxPoint3d& p, const KxPoint3d& q) { return std::memcmp(&p, &q, sizeof(KxPoint3d)) == 0; }
}  // namespace

int KxIntersectLines2d(int mode, const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& p3, const KxPoint3d& p4,
                       KxPoint3d& out) {
  // Solving about the mean of the four points keeps far-away coordinates from
  // cancelling in the determinant.
  const double mx = (p1.x + p2.x + p3.x + p4.x) / 4.0;
  const double my = (p1.y + p2.y + p3.y + p4.y) / 4.0;
  const double x1 = p1.x - mx, y1 = p1.y - my;
  const double x2 = p2.x - mx, y2 = p2.y - my;
  const double x3 = p3.x - mx, y3 = p3.y - my;
  const double x4 = p4.x - mx, y4 = p4.y - my;

  // Each line as a x + b y + c = 0, solved by Cramer's rule. For (0, 0)-(2, 2) and (0, 2)-(2, 0)
  // the mean is (1, 1), both c are 0 and det is 8, so the crossing is (0, 0) plus the mean.
  const double a1 = y2 - y1, b1 = x1 - x2, c1 = y1 * x2 - y2 * x1;
  const double a2 = y4 - y3, b2 = x3 - x4, c2 = y3 * x4 - y4 * x3;
  const double det = b1 * a2 - a1 * b2;
  // det is the product of both lengths and the sine of the angle between them, so the limit also
  // catches very short inputs: two perpendicular pieces of 0.0005 give 2.5e-7.
  if (KxIsEqual(det, 0.0, 1e-6)) return 0;

  KxPoint3d p{(c1 * b2 - c2 * b1) / det + mx, (a1 * c2 - a2 * c1) / det + my, 0.0};
  KxInterpolateZ(p1, p2, p);
  if (!IsAccepted(mode, p1, p2, p3, p4, p)) return 0;
  out = p;
  return 1;
}

int KxIntersectLineCircle2d(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double radius,
                            KxPoint3d& out1, KxPoint3d& out2) {
  if (KxPoint3d::IsEqualTol(p0, p1, 1e-8)) {
    // No direction: only the point itself can lie on the circle.
    if (!KxIsEqual(KxDistance2d(p0, centre), radius, 1e-8)) return 0;
    out1 = p0;
    return 1;
  }

  const double direction = KxAngle2d(p0, p1);
  KxPoint3d foot;
  if (KxIntersectLines2d(0, p0, p1, centre, KxPolarPoint(centre, direction + KX_PI_2, 1.0), foot) == 0) return 0;
  // On an exactly vertical or horizontal line the shared coordinate is put back, removing the
  // rounding of the perpendicular's angle and of the solve.
  if (p0.x == p1.x) foot.x = p0.x;
  if (p0.y == p1.y) foot.y = p0.y;
  foot.z = centre.z;

  const double d = KxDistance2d(foot, centre);
  if (KxIsEqual(d, radius, 1e-6)) {
    out1 = foot;
    return 1;
  }
  if (d > radius) return 0;
  // Half the chord the circle cuts from the line: radius 5 at distance 3 gives 4. out1 lies from
  // the foot in the direction p0 to p1, out2 the other way.
  const double h = std::sqrt(radius * radius - d * d);
  out1 = KxPolarPoint(foot, direction, h);
  out2 = KxPolarPoint(foot, KxAngle2d(p1, p0), h);
  // Far from the origin h can vanish in rounding, leaving one point twice.
  return BitIdentical(out1, out2) ? 1 : 2;
}

int KxIntersectLineArc2d(int mode, const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double radius,
                         double startAngle, double endAngle, std::array<KxPoint3d, 2>& out) {
  if (mode != 0 && mode != 1) return 0;
  std::array<KxPoint3d, 2> found;
  const int onCircle = KxIntersectLineCircle2d(p0, p1, centre, radius, found[0], found[1]);
  const KxPoint3d startPoint = KxPolarPoint(centre, startAngle, radius);
  const KxPoint3d endPoint = KxPolarPoint(centre, endAngle, radius);
  int count = 0;
  for (int i = 0; i < onCircle; ++i) {
    const KxPoint3d& p = found[static_cast<std::size_t>(i)];
    if (!KxIsPointOnArc2d(centre, startPoint, endPoint, p)) continue;
    if (mode == 1 && !KxIsPointOnSegment2d(p0, p1, p, 5e-4)) continue;
    // Hits are packed from the front: if only the second circle point passes, it lands in out[0].
    out[static_cast<std::size_t>(count++)] = p;
  }
  return count;
}

int KxIntersectLineBulgeSegment(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& q0, const KxPoint3d& q1,
                                double bulge, std::array<KxPoint3d, 2>& out) {
  KxArcRecord arc;
  if (KxBulgeToArcRecord(bulge, q0, q1, arc)) {
    // The hits take their z from the centre, so they lie at p0's height.
    const KxPoint3d centre{arc.centerX, arc.centerY, p0.z};
    return KxIntersectLineArc2d(1, p0, p1, centre, arc.radius, arc.startAngle, arc.endAngle, out);
  }
  return KxIntersectLines2d(1, p0, p1, q0, q1, out[0]);
}

int KxIntersectCircles2d(const KxPoint3d& c1, double r1, const KxPoint3d& c2, double r2, KxPoint3d& out1,
                         KxPoint3d& out2) {
  const double d = KxDistance2d(c1, c2);
  const double base = KxAngle2d(c1, c2);
  const double s = (r1 + r2 + d) / 2.0;

  double half = 0.0;
  int count = 0;
  if (d > r1 + r2 + 1e-6) return 0;
  if (KxIsEqual(d, 0.0, 1e-8)) return 0;
  // s - r2 is zero when d = r2 - r1; the contact then lies on the side of c1 away from c2, hence
  // the half turn.
  if (KxIsEqual(s - r2, 0.0, 1e-6)) {
    half = KX_PI;  // circle 1 touches circle 2 from inside
    count = 1;
  } else if (KxIsEqual(s - r1, 0.0, 1e-6) || KxIsEqual(d, r1 + r2, 1e-6)) {
    half = 0.0;  // inner contact of circle 2, or outer contact
    count = 1;
  } else if (s - r1 < 0.0 || s - r2 < 0.0) {
    return 0;
  } else {
    // Half-angle formula for the angle at c1 of the triangle c1, c2, crossing.
    half = 2.0 * std::atan(std::sqrt(std::fabs((s - d) * (s - r1) / ((s - r2) * s))));
    count = 2;
  }
  // Both outputs are written even for a single contact, where they mean the same point.
  out1 = KxPolarPoint(c1, base + half, r1);
  out2 = KxPolarPoint(c1, base - half, r1);
  return count;
}

int KxIntersectLineEllipse2d(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double rotation,
                             double a, double b, KxPoint3d& out1, KxPoint3d& out2) {
  // Cleared up front, so a miss leaves zeros; a hit fills only x and y, and z stays 0.
  out1 = KxPoint3d{};
  out2 = KxPoint3d{};
  double u0 = 0.0;
  double w0 = 0.0;
  KxWorldToEllipseFrame(p0.x, p0.y, centre.x, centre.y, rotation, u0, w0);
  double theta = KxAngle2d(p0, p1) - rotation;
  KxNormalizeAngle(theta);

  // Points in the ellipse frame, taken back to the world at the end.
  double pu[2] = {0.0, 0.0};
  double pw[2] = {0.0, 0.0};
  int count = 0;
  // Directions this close to an axis are treated as parallel to it through p0, which also keeps
  // the tangent below from growing without bound.
  const bool horizontal = KxIsEqual(theta, 0.0, 1e-4) || KxIsEqual(theta, KX_PI, 1e-4);
  const bool vertical = KxIsEqual(theta, KX_PI_2, 1e-4) || KxIsEqual(theta, KX_3PI_2, 1e-4);
  if (horizontal) {
    if (std::fabs(w0) > b) return 0;
    if (KxIsEqual(std::fabs(w0), b, 1e-5)) {
      pu[0] = 0.0;
      pw[0] = w0;
      count = 1;
    } else {
      // With a = 10, b = 5 and w0 = 3 this gives 4 * 10 / 5 = 8, and 64/100 + 9/25 = 1.
      const double u = std::sqrt(std::fabs(b * b - w0 * w0)) * a / b;
      pu[0] = u, pw[0] = w0;
      pu[1] = -u, pw[1] = w0;
      count = 2;
    }
  } else if (vertical) {
    if (std::fabs(u0) > a) return 0;
    if (KxIsEqual(std::fabs(u0), a, 1e-5)) {
      pu[0] = u0;
      pw[0] = 0.0;
      count = 1;
    } else {
      const double w = std::sqrt(std::fabs(a * a - u0 * u0)) * b / a;
      pu[0] = u0, pw[0] = w;
      pu[1] = u0, pw[1] = -w;
      count = 2;
    }
  } else {
    const double m = std::tan(theta);
    const double c = w0 - m * u0;
    const double A = m * m * a * a + b * b;
    // Discriminant of the quadratic left by putting w = m u + c into the ellipse equation. root is
    // half its square root, hence the division by A and not 2A. For a = 2, b = 1, m = 1, c = 0: A
    // = 5, D = 80, u = +-0.894.
    double D = 4.0 * a * a * b * b * (A - c * c);
    if (KxIsEqual(D, 0.0, 1e-8)) D = 0.0;
    if (D < 0.0) return 0;
    const double root = a * b * std::sqrt(std::fabs(A - c * c));
    const double first = -a * a * c * m;
    if (D == 0.0) {
      pu[0] = first / A;
      count = 1;
    } else {
      pu[0] = (first + root) / A;
      pu[1] = (first - root) / A;
      count = 2;
    }
    for (int i = 0; i < count; ++i) pw[i] = m * pu[i] + c;
  }

  KxPoint3d* outs[2] = {&out1, &out2};
  for (int i = 0; i < count; ++i)
    KxEllipseFrameToWorld(pu[i], pw[i], centre.x, centre.y, rotation, outs[i]->x, outs[i]->y);
  return count;
}
