#include "core/geometry/ArbitraryAxis.h"

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Tolerance.h"

void KxArbitraryAxisFrame(const KxVector& n, double defaultTol, double unitTol, KxMatrix& out) {
  KxMatrix::Identity(out);
  if (KxPoint3d::IsEqualXYZ(n, 0.0, 0.0, 1.0, defaultTol)) return;
  if (!KxIsEqual(n.x * n.x + n.y * n.y + n.z * n.z, 1.0, unitTol)) return;

  const bool nearWorldZ = std::fabs(n.x) < KX_ARBITRARY_AXIS_THRESHOLD && std::fabs(n.y) < KX_ARBITRARY_AXIS_THRESHOLD;
  const KxVector reference = nearWorldZ ? KxVector{0.0, 1.0, 0.0} : KxVector{0.0, 0.0, 1.0};
  KxVector ax, ay;
  KxVector::CrossProduct(reference, n, ax);
  KxVector::NormalizeTo(ax, ax);
  KxVector::CrossProduct(n, ax, ay);
  KxVector::NormalizeTo(ay, ay);

  const KxVector columns[3] = {ax, ay, n};
  for (int c = 0; c < 3; ++c) {
    out(0, c) = columns[c].x;
    out(1, c) = columns[c].y;
    out(2, c) = columns[c].z;
  }
}

void KxMatrix::FromExtrusion(const KxVector& n, KxMatrix& out) {
  // 1e-7 on the squared length is KxVector::IsUnitLength.
  KxArbitraryAxisFrame(n, 1e-6, 1e-7, out);
}

void KxMatrix::OcsToWorld(const KxPoint3d& p, const KxVector& n, KxPoint3d& out) {
  out = p;
  if (n.x == 0.0 && n.y == 0.0 && n.z == 1.0) return;
  KxMatrix frame;
  FromExtrusion(n, frame);
  TransformPoint(frame, out, out);
}

void KxMatrix::TransformByExtrusion(const KxPoint3d& p, const KxVector& n, KxPoint3d& out) {
  KxMatrix frame;
  FromExtrusion(n, frame);
  Invert(frame, frame);
  TransformPoint(frame, p, out);
}

double KxMatrix::OcsAngleToWorld(double angle, const KxVector& n) {
  if (KxPoint3d::IsEqualXYZ(n, 0.0, 0.0, 1.0, 1e-8)) return angle;
  KxMatrix frame;
  FromExtrusion(n, frame);
  const KxPoint3d origin;
  const KxPoint3d start = TransformPoint(frame, origin);
  const KxPoint3d end = TransformPoint(frame, KxPolarPoint(origin, angle, 1.0));
  return KxAngle2d(start, end);
}

void KxMatrix::RotationAboutAxis(const KxVector& axis, const KxPoint3d& point, double angle, KxMatrix& out) {
  Identity(out);
  if (KxPoint3d::IsEqualXYZ(axis, 0.0, 0.0, 0.0, 1e-8)) return;
  KxVector unit = axis;
  KxVector::Normalize(unit);

  KxMatrix frame, frameInverse, step;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(unit, frame);
  Invert(frame, frameInverse);

  // out = T(point) * E * Rz(angle) * E^-1 * T(-point): T(-point) acts first.
  Translation(-point.x, -point.y, -point.z, step);
  Multiply(out, step, out);
  Multiply(out, frameInverse, out);
  RotationZ(angle, step);
  Multiply(out, step, out);
  Multiply(out, frame, out);
  Translation(point.x, point.y, point.z, step);
  Multiply(out, step, out);
}
