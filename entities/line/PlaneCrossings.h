#pragma once

// The x-y plane crossings the line's snaps and intersections use, kept apart
// from the line's class: the planar routines' option names and those of the
// interface description are the same words.

#include "core/geometry/Point3d.h"

namespace kx_line {

// The infinite lines p1-p2 and p3-p4; z interpolated along p1-p2. False for
// parallel lines.
bool CrossLines2d(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& p3, const KxPoint3d& p4,
                  KxPoint3d& out);

// The infinite line p0-p1 with a circle (results at the centre's z) or a
// rotated ellipse: the number of points, 0 to 2.
int CrossCircle2d(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double radius,
                  KxPoint3d& out1, KxPoint3d& out2);
int CrossEllipse2d(const KxPoint3d& p0, const KxPoint3d& p1, const KxPoint3d& centre, double rotation, double a,
                   double b, KxPoint3d& out1, KxPoint3d& out2);

}  // namespace kx_line
