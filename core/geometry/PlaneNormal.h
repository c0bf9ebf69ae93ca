#pragma once

#include <span>

#include "core/geometry/Point3d.h"

// Unit normal of the plane through p0, p1, p2: (p1 - p0) x (p2 - p0), normalised.
// The out values are first set to (0, 0, 1); when the squared length of the cross
// product is within 1e-6 of 0 (points too close or collinear) they stay so and
// the result is 0, else the result is 1.
int KxPlaneFromPoints(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p2, double& nx, double& ny,
                      double& nz);

// out = -v in all three components; out may be v. (Stands for KxVector::Negate.)
void KxVectorNegate(const KxVector& v, KxVector& out);

// out = b - a, normalised without snapping; a zero vector stays zero. out may be a or b.
void KxVectorBetween(const KxPoint3d& a, const KxPoint3d& b, KxVector& out);

// Normal of a closed polygon of any shape (Newell's sums over every edge), so that
// collinear leading points and reflex corners, where three points give no normal
// or the wrong side, still give the polygon's own. The sense follows the points'
// order (counter-clockwise seen from the tip). Same result convention as
// KxPlaneFromPoints: 0 and (0, 0, 1) when the polygon spans no area.
int KxPolygonPlaneNormal(std::span<const KxPoint3d> polygon, KxVector& out);
