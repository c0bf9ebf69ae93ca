/*
 * Implements the point object's coordinate access and transformation, and searches and thins
 * arrays of such points. The searches convert to KxPoint3d first; RemoveDuplicatePoints builds on
 * KxFindPointInArray.
 */
#include "core/geometry/DoublePoint.h"

#include <utility>

CKxDoublePoint::CKxDoublePoint(const KxPoint3d& base, double angle, double distance)
    : CKxDoublePoint(KxPolarPoint(base, angle, distance)) {}

void CKxDoublePoint::Set(double px, double py, double pz) {
  x = px;
  y = py;
  z = pz;
}

void CKxDoublePoint::GetXYZ(double& px, double& py, double& pz) const {
  px = x;
  py = y;
  pz = z;
}

void CKxDoublePoint::TransformBy(const KxMatrix& m) {
  // The whole image is worked out before Set, since each new coordinate may depend on all the old
  // ones.
  const KxPoint3d image = KxMatrix::TransformPoint(m, ToPoint3d());
  Set(image.x, image.y, image.z);
}

int CKxDoublePoint::FindNearest(const CKxDoublePoint& point, std::span<const CKxDoublePoint> points,
                                CKxDoublePoint& out) {
  const KxPoint3d target = point.ToPoint3d();
  double best = 1e7;
  for (const CKxDoublePoint& candidate : points) {
    const double distance = KxDistance2d(target, candidate.ToPoint3d());
    // The strict comparison keeps the first of equally near points.
    if (distance < best) {
      best = distance;
      out = candidate;
    }
  }
  return 1;
}

int KxFindPointInArray(const CKxDoublePoint& point, std::span<const CKxDoublePoint> points, double tol) {
  const KxPoint3d target = point.ToPoint3d();
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (KxPoint3d::IsEqualTol(points[i].ToPoint3d(), target, tol)) return static_cast<int>(i);
  }
  return -1;
}

int RemoveDuplicatePoints(std::vector<CKxDoublePoint>& points, double tol) {
  if (points.size() <= 1) return static_cast<int>(points.size());
  // Survivors go to a separate vector because the span still views the original points until the
  // loop ends. With tol 1 and x at 0, 0.9 and 1.8, only 0 is kept: 1.8 falls to the removed 0.9.
  // The work grows with the square of the count.
  std::vector<CKxDoublePoint> kept;
  kept.reserve(points.size());
  const std::span<const CKxDoublePoint> all(points);
  for (std::size_t i = 0; i < all.size(); ++i) {
    // Compared with every earlier point, removed ones included: equality
    // within a tolerance is not transitive.
    if (KxFindPointInArray(all[i], all.first(i), tol) < 0) kept.push_back(all[i]);
  }
  points = std::move(kept);
  return static_cast<int>(points.size());
}
