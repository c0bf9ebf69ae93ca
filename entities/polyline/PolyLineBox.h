#pragma once

// The box of a polyline's segments in its object plane: to the bit the
// union, in segment order, of what each segment adds (KxMakePolySegment,
// KxPolySegment::AddToBox). A bulge arc well inside the box of the straight
// segments cannot move it, so its points and their trigonometry are not
// worked out.

#include <cstddef>
#include <span>

#include "core/geometry/Extents.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point3d.h"

// segmentCount is the polyline's (the last one closes it when it equals the
// vertex count); toObject, when given, takes each vertex into the object
// plane.
C_extents KxPolySegmentsBox(std::span<const PlineVertex> vertices, std::size_t segmentCount, const KxMatrix* toObject);

// Whether every point the arc of bulge from p0 to p1 adds lies strictly
// inside box in x and y, with room for the rounding of the arc's centre and
// angles. False for more than half a turn, for ends at different heights
// and for anything not finite.
bool KxBulgeArcInside(const C_extents& box, const KxPoint3d& p0, const KxPoint3d& p1, double bulge);
