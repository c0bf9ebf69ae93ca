#pragma once

// Where the entity list's dimension factories put a new dimension's text.

#include "core/geometry/Point3d.h"

// Aligned: the mid point of the two extension-line points moved out to the
// dimension line through linePosition.
KxPoint3d KxAlignedDimTextPosition(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& linePosition);

// Rotated by rotation: the mid point of where the extension lines, drawn
// perpendicular to the rotation, meet the dimension line through linePosition.
KxPoint3d KxRotatedDimTextPosition(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& linePosition,
                                   double rotation);

// Angular: on the bisector of the counter-clockwise angle from firstEnd to
// secondEnd about vertex, at the distance of linePosition from vertex.
KxPoint3d KxAngularDimTextPosition(const KxPoint3d& vertex, const KxPoint3d& firstEnd, const KxPoint3d& secondEnd,
                                   const KxPoint3d& linePosition);
