#pragma once

#include <array>

#include "core/geometry/Point3d.h"

// The rotated ellipse: centre, rotation of its first axis, semi-axis a along the
// rotated X axis and b along the rotated Y axis. Arc angles are polar angles
// measured from the rotated X axis.

// Polar point (x, y) and radius of the axis-aligned, origin-centred ellipse in
// the direction angle (normalised first). centre and reserved are not used;
// they keep the call shape of the curve code.
void KxEllipseRadiusAtAngle(double angle, const KxPoint3d& centre, double reserved, double a, double b, double& radius,
                            double& x, double& y);

// The points of the elliptic arc at its start and end angles.
void KxEllipseArcEndPoints(const KxPoint3d& centre, double rotation, double a, double b, double start, double end,
                           KxPoint3d& p0, KxPoint3d& p1);

void KxWorldToEllipseFrame(double x, double y, double cx, double cy, double rotation, double& u, double& v);
void KxEllipseFrameToWorld(double u, double v, double cx, double cy, double rotation, double& x, double& y);

// Tangent points on the axis-aligned, origin-centred ellipse seen from p.
// Returns how many were found (0 to 2); for a p on the ellipse 1 with t1 = p.
int KxEllipseTangentsFromPoint(const KxPoint3d& p, double a, double b, KxPoint3d& t1, KxPoint3d& t2);

// u^2/a^2 + v^2/b^2 within 5e-4 of 1.
bool KxIsPointOnEllipse(const KxPoint3d& centre, double rotation, double a, double b, const KxPoint3d& p);
bool KxIsPointOnEllipseArc(const KxPoint3d& centre, double rotation, double a, double b, double start, double end,
                           const KxPoint3d& p);
bool KxIsPointInEllipseSector(const KxPoint3d& p, const KxPoint3d& centre, double rotation, double a, double b,
                              double start, double end);
