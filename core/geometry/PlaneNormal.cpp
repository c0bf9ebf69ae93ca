/*
 * Computes unit normals of planes from three points or a whole polygon, with small vector helpers
 * beside them. Both builders form an unnormalised normal and pass it to UnitNormalOrDefault, which
 * decides between a real result and the default.
 */
#include "core/geometry/PlaneNormal.h"

#include <cmath>

#include "core/geometry/Tolerance.h"

namespace {

// Shared tail of both normal builders: n normalised into out, or (0, 0, 1) and 0
// when |n|^2 is within 1e-6 of 0.
int UnitNormalOrDefault(const KxVector& n, KxVector& out) {
  // The default is written before n is read, so n and out must be different objects.
  out = {0.0, 0.0, 1.0};
  const double squared = n.x * n.x + n.y * n.y + n.z * n.z;
  // The limit applies to the squared length: a right triangle with legs of 0.01 has a cross
  // product of 1e-4, squared 1e-8, and gets the default.
  if (KxIsEqual(squared, 0.0, 1e-6)) return 0;
  const double length = std::sqrt(squared);
  out = {n.x / length, n.y / length, n.z / length};
  return 1;
}

}  // namespace

int KxPlaneFromPoints(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p2, double& nx, double& ny,
                      double& nz) {
  const KxVector u{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
  const KxVector v{p2.x - p0.x, p2.y - p0.y, p2.z - p0.z};
  KxVector n;
  KxVector::CrossProduct(u, v, n);
  KxVector unit;
  const int result = UnitNormalOrDefault(n, unit);
  nx = unit.x;
  ny = unit.y;
  nz = unit.z;
  return result;
}

void KxVectorNegate(const KxVector& v, KxVector& out) { out = {-v.x, -v.y, -v.z}; }

void KxVectorBetween(const KxPoint3d& a, const KxPoint3d& b, KxVector& out) {
  KxVector d{b.x - a.x, b.y - a.y, b.z - a.z};
  KxVector::Normalize(d);
  out = d;
}

int KxPolygonPlaneNormal(std::span<const KxPoint3d> polygon, KxVector& out) {
  KxVector n;
  // Sums relative to the first point keep large coordinates from cancelling.
  const KxPoint3d origin = polygon.empty() ? KxPoint3d{} : polygon.front();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const KxPoint3d& a = polygon[i];
    // The modulo joins the last point to the first, closing the polygon. The unit square (0,0),
    // (1,0), (1,1), (0,1) sums to n.z = 2, twice its area.
    const KxPoint3d& b = polygon[(i + 1) % polygon.size()];
    const double ay = a.y - origin.y, az = a.z - origin.z, ax = a.x - origin.x;
    const double by = b.y - origin.y, bz = b.z - origin.z, bx = b.x - origin.x;
    n.x += (ay - by) * (az + bz);
    n.y += (az - bz) * (ax + bx);
    n.z += (ax - bx) * (ay + by);
  }
  return UnitNormalOrDefault(n, out);
}
