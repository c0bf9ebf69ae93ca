#pragma once

// The box of a circular arc in its own plane: its end points and the axis
// extremes (0, pi/2, pi, 3pi/2) that lie strictly inside the counter-
// clockwise sweep from start to end. Arcs and polyline bulge segments share
// it.

#include "core/geometry/Extents.h"
#include "core/geometry/Point3d.h"

void KxAddArcToBox(C_extents& box, const KxPoint3d& centre, double radius, double startAngle, double endAngle);

// The axis extremes of the circle whose bits are set in quadrants (bit k for
// the angle k pi/2), in that order, as KxAddArcToBox adds them.
void KxAddQuadrantPointsToBox(C_extents& box, const KxPoint3d& centre, double radius, unsigned quadrants);
