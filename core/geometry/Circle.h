#pragma once

#include "core/geometry/Point3d.h"

// Where the bisectors of the chords a-b and c-d cross in the plane, each
// drawn from its chord's middle as a normal of the given length (which the
// crossing's rounding follows); false for parallel chords.
bool KxChordBisectorsCross(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& c, const KxPoint3d& d,
                           double normalLength, KxPoint3d& crossing);

// Centre of the circle through three points (intersection of two chord
// bisectors); false for collinear points. centre.z = p0.z.
bool KxCircleFrom3Points(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& p2, KxPoint3d& centre);

// |centre p| differs from radius by less than 1e-4 (XY).
bool KxIsPointOnCircle2d(const KxPoint3d& centre, double radius, const KxPoint3d& p);
