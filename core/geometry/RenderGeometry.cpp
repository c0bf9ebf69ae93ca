#include "core/geometry/RenderGeometry.h"

#include "core/geometry/ArbitraryAxis.h"

void KxgeoRenderGeometry::TransformPoint(const KxMatrix& m, const KxPoint3d& in, KxPoint3d& out) {
  // Unlike KxMatrix::TransformPoint this short cut tests only for the exact
  // identity, not the full classification.
  out = in;
  if (!KxMatrix::NotEqual(m, KxMatrix{})) return;
  KxMatrix::MultiplyPoint(m, in, out);
}

void KxgeoRenderGeometry::ExtrusionToOcsMatrix(const KxVector& n, KxMatrix& out) {
  KxArbitraryAxisFrame(n, 1e-8, 1e-8, out);
}
