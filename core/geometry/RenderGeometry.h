#pragma once

#include "core/geometry/Matrix.h"

// The geometry that lives with the render object. The render object of the render
// layer derives from this, so KxgeoRender::TransformPoint reads the same there;
// code below the render layer calls KxgeoRenderGeometry:: directly.
struct KxgeoRenderGeometry {
  // out = in when m is exactly the identity, else rows 0-2 of m times (x, y, z, 1);
  // out may be in.
  static void TransformPoint(const KxMatrix& m, const KxPoint3d& in, KxPoint3d& out);
  // Object-to-world frame of an extrusion vector (arbitrary-axis rule, 1e-8 tests).
  static void ExtrusionToOcsMatrix(const KxVector& n, KxMatrix& out);
};
