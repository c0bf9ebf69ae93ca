/*
 * Implements the vertex operations on the position through the point and matrix routines.
 */
#include "core/geometry/PlineVertex.h"

#include "core/geometry/Tolerance.h"

void PlineVertex::GetPoint(double& px, double& py, double& pz) const {
  px = x;
  py = y;
  pz = z;
}

void PlineVertex::Set(const KxPoint3d& p, double b, DWORD f) {
  x = p.x;
  y = p.y;
  z = p.z;
  bulge = b;
  flags = f;
}

double PlineVertex::Distance(const PlineVertex& other) const { return KxDistance3d(GetPoint(), other.GetPoint()); }

bool PlineVertex::IsEqualTol(const PlineVertex& other, double tol) const {
  // Compares the straight-line distance, not each coordinate, and ignores bulge and flags: offsets
  // of 0.08 in x and y are 0.113 apart and fail a tolerance of 0.1.
  return KxIsEqual(Distance(other), 0.0, tol);
}

void PlineVertex::Transform(const KxMatrix& m) {
  if (KxMatrix::Classify(m) == 0) return;
  const KxPoint3d image = KxMatrix::TransformPoint(m, GetPoint());
  x = image.x;
  y = image.y;
  z = image.z;
}
