#pragma once

#include "core/geometry/Point3d.h"

// Point-on-segment tests and the line measures the intersection code builds on.

// |a p| + |p b| equals |a b| within |tol| (XY only).
bool KxIsPointOnSegment2d(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& p, double tol);

// Mode 1: the XY test with 1e-5. Any other mode: the 3D test through the area of
// the triangle a, b, p (Heron), 1e-5 throughout.
bool KxIsPointOnSegment(const KxPoint3d& a, const KxPoint3d& b, const KxPoint3d& p, int mode);

// Distance of p from the infinite line through a and b, in 3D.
double KxDistancePointToLine(const KxPoint3d& p, const KxPoint3d& a, const KxPoint3d& b);

// Sets p.z on the line p0-p1: by x, else by y, else p0.z.
void KxInterpolateZ(const KxPoint3d& p0, const KxPoint3d& p1, KxPoint3d& p);
