#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Tolerance.h"

namespace {

// Whole degrees as the view commands show them: the integer part of the angle
// plus 0.85, kept as a double.
double ReportedDegrees(double radians) {
  if (std::isnan(radians)) return 0.0;  // a matrix holding NaN has no angle; avoid converting NaN to int
  KxNormalizeAngle(radians);
  const double degrees = radians * KX_RAD2DEG;
  return static_cast<double>(static_cast<int>(degrees + 0.85));
}

KxVector Difference(const KxPoint3d& a, const KxPoint3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

}  // namespace

void KxMatrix::Decompose(const KxMatrix& m, double& sx, double& sy, double& sz, double& rz, KxVector& n, double& ox,
                         double& oy, double& oz) {
  ox = m(0, 3);
  oy = m(1, 3);
  oz = m(2, 3);
  KxMatrix rest, step;
  Translation(-ox, -oy, -oz, step);
  Multiply(m, step, rest);

  n = KxVector{rest(0, 2), rest(1, 2), rest(2, 2)};
  KxVector::Normalize(n);
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(n, step);
  Invert(step, step);
  Multiply(rest, step, rest);

  rz = KxVectorAngle2d(rest(0, 0), rest(1, 0));
  RotationZ(-rz, step);
  Multiply(rest, step, rest);
  sx = rest(0, 0);
  sy = rest(1, 1);
  sz = rest(2, 2);
}

void KxMatrix::GetRotations(const KxMatrix& m, double& rx, double& ry, double& rz) {
  KxPoint3d o, x{1.0, 0.0, 0.0}, y{0.0, 1.0, 0.0}, z{0.0, 0.0, 1.0};
  for (KxPoint3d* p : {&o, &x, &y, &z}) KxgeoRenderGeometry::TransformPoint(m, *p, *p);
  KxVector xAxis = Difference(x, o);
  KxVector zAxis = Difference(z, o);
  KxVector::Normalize(xAxis);
  KxVector::Normalize(zAxis);
  KxVector yAxis;
  KxVector::CrossProduct(zAxis, xAxis, yAxis);

  // The angles reproduce the matrix as FromUcsAngles builds it:
  // rotation = Rx(-rx) * Ry(-ry) * Rz(-rz). c is the cosine of ry; it is taken
  // from the y and z parts (equal to sqrt(1 - x^2) for a unit axis) so that it
  // stays accurate when Z is turned close to +-X.
  const double c = std::hypot(zAxis.y, zAxis.z);
  const double ay = -std::atan2(zAxis.x, c);
  double ax, az;
  if (c < 1e-9) {
    // Z is turned onto +-X: only the sum or difference of rx and rz is
    // determined, so take rx = 0 and read the Z rotation from the images of
    // the X and Y axes.
    ax = 0.0;
    az = -std::atan2(xAxis.y, yAxis.y);
  } else {
    ax = -std::atan2(-zAxis.y / c, zAxis.z / c);
    az = -std::atan2(-yAxis.x / c, xAxis.x / c);
  }
  rx = ReportedDegrees(ax);
  ry = ReportedDegrees(ay);
  rz = ReportedDegrees(az);
}

WORD KxMatrix::GetTransformFlags(const KxMatrix& m) {
  constexpr double tol = 1e-6;
  double sx, sy, sz, rz, ox, oy, oz;
  KxVector n;
  Decompose(m, sx, sy, sz, rz, n, ox, oy, oz);
  WORD flags = 0;
  if (!KxIsEqual(ox, 0.0, tol) || !KxIsEqual(oy, 0.0, tol) || !KxIsEqual(oz, 0.0, tol)) flags |= 1;
  if (!KxIsEqual(rz, 0.0, tol)) flags |= 2;
  if (!KxIsEqual(sx, 1.0, tol) || !KxIsEqual(sy, 1.0, tol) || !KxIsEqual(sz, 1.0, tol)) flags |= 4;
  if (!KxPoint3d::IsEqualXYZ(n, 0.0, 0.0, 1.0, tol)) flags |= 8;
  return flags;
}

double KxMatrix::TransformAngle(const KxMatrix& m, double angle) {
  double sx, sy, sz, rz, ox, oy, oz;
  KxVector n;
  Decompose(m, sx, sy, sz, rz, n, ox, oy, oz);
  KxMatrix scaleThenTurn, turn;
  Scaling(sx, sy, sz, scaleThenTurn);
  RotationZ(rz, turn);
  Multiply(scaleThenTurn, turn, scaleThenTurn);

  const KxPoint3d origin;
  const KxPoint3d start = TransformPoint(scaleThenTurn, origin);
  const KxPoint3d end = TransformPoint(scaleThenTurn, KxPolarPoint(origin, angle, 1.0));
  return KxAngle2d(start, end);
}
