/*
 * Applies a KxMatrix to points and tests whether it keeps the Z direction or is a plain scale with
 * a negative y term. Points are computed in TransformXYZ, which reads the top three rows and does
 * no division by w.
 */
#include <cmath>

#include "core/geometry/Matrix.h"
#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Tolerance.h"

void KxMatrix::MultiplyPoint(const KxMatrix& m, const KxPoint3d& p, KxPoint3d& out) {
  TransformXYZ(m, p.x, p.y, p.z, out.x, out.y, out.z);
}

void KxMatrix::TransformPoint(const KxMatrix& m, const KxPoint3d& in, KxPoint3d& out) {
  out = in;
  if (Classify(m) == 0) return;
  MultiplyPoint(m, in, out);
}

KxPoint3d KxMatrix::TransformPoint(const KxMatrix& m, const KxPoint3d& in) {
  KxPoint3d out;
  TransformPoint(m, in, out);
  return out;
}

void KxMatrix::TransformXYZ(const KxMatrix& m, double x, double y, double z, double& outX, double& outY, double& outZ) {
  // The inputs are copies, so the outputs may alias the caller's inputs.
  outX = m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3);
  outY = m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3);
  outZ = m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3);
}

bool KxMatrix::IsZAxisUp(const KxMatrix& m) {
  KxPoint3d top{0.0, 0.0, 1.0};
  KxPoint3d origin;
  KxgeoRenderGeometry::TransformPoint(m, top, top);
  KxgeoRenderGeometry::TransformPoint(m, origin, origin);
  // The difference of the two images drops the translation and normalising drops the scale: images
  // (3, 4, 7) and (3, 4, 2) give (0, 0, 5), then (0, 0, 1).
  KxVector axis{top.x - origin.x, top.y - origin.y, top.z - origin.z};
  KxVector::Normalize(axis);
  return KxPoint3d::IsEqualXYZ(axis, 0.0, 0.0, 1.0, 1e-7);
}

bool KxMatrix::IsMirrorYScale(const KxMatrix& m) {
  KxMatrix diagonal;
  diagonal(0, 0) = m(0, 0);
  diagonal(1, 1) = m(1, 1);
  diagonal(2, 2) = m(2, 2);
  // The y term alone has its sign tested; the x and z scales may have either sign.
  return !NotEqual(diagonal, m) && m(1, 1) < 0.0;
}
