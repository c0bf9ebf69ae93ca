#pragma once

// A closed polygon of the plane cut to an axis-aligned rectangle, one
// rectangle side at a time. The result bounds what the polygon covers inside
// the rectangle; a concave polygon may come back with edges running along the
// rectangle's sides, which add no area.

#include <vector>

#include "core/geometry/PlanePoint.h"

struct KxPlaneBox {
  double minX = 0.0;
  double minY = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
};

// The vertices of polygon (closed implicitly, the first vertex not repeated)
// inside box; fewer than three when nothing of it is left inside.
std::vector<KxPlanePoint> KxClipPolygonToBox(const std::vector<KxPlanePoint>& polygon, const KxPlaneBox& box);
