#pragma once

#include <span>
#include <vector>

#include "core/geometry/Matrix.h"
#include "core/geometry/Point3d.h"

// A point object of the figure and list code. The coordinates are declared z, y, x
// as the object always kept them; records still read and write x, y, z.
class CKxDoublePoint {
 public:
  CKxDoublePoint() = default;
  CKxDoublePoint(double px, double py, double pz) : z(pz), y(py), x(px) {}
  explicit CKxDoublePoint(const double (&xyz)[3]) : z(xyz[2]), y(xyz[1]), x(xyz[0]) {}
  explicit CKxDoublePoint(const KxPoint3d& p) : z(p.z), y(p.y), x(p.x) {}
  // Polar: (base.x + cos(angle) * distance, base.y + sin(angle) * distance, base.z).
  CKxDoublePoint(const KxPoint3d& base, double angle, double distance);
  CKxDoublePoint(const CKxDoublePoint&) = default;
  CKxDoublePoint& operator=(const CKxDoublePoint&) = default;
  virtual ~CKxDoublePoint() = default;

  void Set(double px, double py, double pz);
  void GetXYZ(double& px, double& py, double& pz) const;
  KxPoint3d ToPoint3d() const { return {x, y, z}; }
  void TransformBy(const KxMatrix& m);

  // Copies into out the first element of points whose XY distance to point is
  // below every other and below 1e7; out is untouched when none is. Returns 1.
  static int FindNearest(const CKxDoublePoint& point, std::span<const CKxDoublePoint> points, CKxDoublePoint& out);

  double z = 0.0;
  double y = 0.0;
  double x = 0.0;
};

// Index of the first element equal to point within tol in all three coordinates,
// or -1.
int KxFindPointInArray(const CKxDoublePoint& point, std::span<const CKxDoublePoint> points, double tol);
// Keeps, in order, only the points without an equal (within tol) earlier in the
// array; returns the new count. Arrays of 0 or 1 element are left as they are.
int RemoveDuplicatePoints(std::vector<CKxDoublePoint>& points, double tol);
