#pragma once

#include "core/geometry/Point3d.h"

// Centre of the circle through three points (intersection of two chord
// bisectors); false for collinear points. centre.z = p0.z.
bool KxCircleFrom3Points(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p2, KxPoint3d& centre);

// |centre p| differs from radius by less than 1e-4 (XY).
bool KxIsPointOnCircle2d(const KxPoint3d& centre, double radius, const KxPoint3d& p);
