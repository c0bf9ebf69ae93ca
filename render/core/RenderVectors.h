#pragma once

// The point and vector tests the render's primitives make, all within 1e-8.

#include "core/geometry/Point3d.h"
#include "core/geometry/Tolerance.h"

inline constexpr double kKxRenderTolerance = 1e-8;

// Each coordinate equal within 1e-8.
inline bool KxIsEqualPoint(const KxPoint3d& a, const KxPoint3d& b) {
  return KxIsEqual(a.x, b.x, kKxRenderTolerance) && KxIsEqual(a.y, b.y, kKxRenderTolerance) &&
         KxIsEqual(a.z, b.z, kKxRenderTolerance);
}

// (0, 0, 1) within 1e-8 in each component.
inline bool KxIsZAxis(const KxVector& v) { return KxIsEqualPoint(v, KxVector{0.0, 0.0, 1.0}); }
