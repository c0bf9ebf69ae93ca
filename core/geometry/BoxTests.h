#pragma once

#include "core/geometry/Extents.h"
#include "core/geometry/Point3d.h"

// Box helpers of the curve and view code on top of C_extents.

bool KxBoxesIntersect(const C_extents& a, const C_extents& b);

// Grows box by a polyline segment: its two ends, or the extents of its arc.
void KxBoxExtendBulgeSegment(const KxPoint3d& p0, const KxPoint3d& p1, double bulge, C_extents& box);
// Grows box by the arc's end points and every axis point (0, pi/2, pi, 3pi/2)
// strictly inside its counter-clockwise sweep; z of all points is the centre's.
void KxBoxExtendArc(const KxPoint3d& centre, double radius, double startAngle, double endAngle, C_extents& box);
