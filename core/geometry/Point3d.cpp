/*
 * Implements the point and vector arithmetic that other geometry code builds on. Tolerant
 * comparisons go through KxIsEqual, and routines with an output parameter finish computing before
 * they write it where it may also be an input. There are two normalisers: NormalizeTo snaps its
 * result and replaces a tiny vector by the Z axis, while Normalize only divides by the length.
 */
#include "core/geometry/Point3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/geometry/Tolerance.h"

void KxPoint3d::Set(KxPoint3d& p, double px, double py, double pz) {
  p.x = px;
  p.y = py;
  p.z = pz;
}

void KxPoint3d::Zero(KxPoint3d& p) { Set(p, 0.0, 0.0, 0.0); }

void KxPoint3d::Swap(KxPoint3d& p, KxPoint3d& q) { std::swap(p, q); }

bool KxPoint3d::IsEqualTol(const KxPoint3d& p, const KxPoint3d& q, double tol) {
  return IsEqualXYZ(p, q.x, q.y, q.z, tol);
}

bool KxPoint3d::IsEqualXYZ(const KxPoint3d& p, double px, double py, double pz, double tol) {
  // The tolerance forms a box, not a sphere: with tol 1, a point off by 0.9 in all three
  // coordinates is equal although it is 1.56 away.
  return KxIsEqual(p.x, px, tol) && KxIsEqual(p.y, py, tol) && KxIsEqual(p.z, pz, tol);
}

void KxPoint3d::CrossProduct(const KxPoint3d& a, const KxPoint3d& b, KxPoint3d& out) {
  // Built whole first, since writing out.x directly could change an input that y and z still need.
  const KxPoint3d r{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  out = r;
}

void KxPoint3d::NormalizeTo(const KxPoint3d& v, KxPoint3d& out) {
  constexpr double tol = 1e-8;
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // The test is on the length before division, so (1e-9, 0, 0) becomes (0, 0, 1) here, whereas
  // Normalize turns it into (1, 0, 0).
  if (KxIsEqual(length, 0.0, tol)) {
    Set(out, 0.0, 0.0, 1.0);
    return;
  }
  KxPoint3d r{v.x / length, v.y / length, v.z / length};
  // Snap near-axis results so that axis-aligned vectors compare exactly; a
  // component near -1 is deliberately left as computed.
  for (double* c : {&r.x, &r.y, &r.z}) {
    if (KxIsEqual(*c, 0.0, tol))
      *c = 0.0;
    else if (KxIsEqual(*c, 1.0, tol))
      *c = 1.0;
  }
  out = r;
}

// The squared length is tested, so the length itself must be within about 5e-8 of 1: a length of
// 1.0000001 squares to 1.0000002 and fails.
bool KxPoint3d::IsUnitLength(const KxPoint3d& v) { return KxIsEqual(v.x * v.x + v.y * v.y + v.z * v.z, 1.0, 1e-7); }

void KxPoint3d::Normalize(KxPoint3d& v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (length == 0.0) return;
  v.x /= length;
  v.y /= length;
  v.z /= length;
}

void KxPoint3d::SetUnitAxis(KxPoint3d& v, int axis) {
  Zero(v);
  switch (axis) {
    case 0:
      v.x = 1.0;
      break;
    case 1:
      v.y = 1.0;
      break;
    case 2:
      v.z = 1.0;
      break;
    default:
      break;
  }
}

double KxDistance3d(const KxPoint3d& p, const KxPoint3d& q) {
  const double dx = q.x - p.x, dy = q.y - p.y, dz = q.z - p.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double KxDistance2d(const KxPoint3d& p, const KxPoint3d& q) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  return std::sqrt(dx * dx + dy * dy);
}

KxPoint3d KxMidPoint(const KxPoint3d& p, const KxPoint3d& q) {
  return {(p.x + q.x) * 0.5, (p.y + q.y) * 0.5, (p.z + q.z) * 0.5};
}

void KxMidPoint(const KxPoint3d& p, const KxPoint3d& q, KxPoint3d& out) { out = KxMidPoint(p, q); }

KxPoint3d KxPolarPoint(const KxPoint3d& base, double angle, double dist) {
  return {base.x + std::cos(angle) * dist, base.y + std::sin(angle) * dist, base.z};
}

void KxPolarPoint(const KxPoint3d& base, double angle, double dist, KxPoint3d& out) {
  out = KxPolarPoint(base, angle, dist);
}

double KxMax6(double a, double b, double c, double d, double e, double f) { return std::max({a, b, c, d, e, f}); }

double KxMin6(double a, double b, double c, double d, double e, double f) { return std::min({a, b, c, d, e, f}); }

// The vector is not normalised first, so (0, 0, 2) is not the default.
bool KxIsDefaultExtrusion(const KxVector& v) { return KxPoint3d::IsEqualXYZ(v, 0.0, 0.0, 1.0, 1e-5); }
