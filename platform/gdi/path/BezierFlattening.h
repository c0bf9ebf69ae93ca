#pragma once

// Cubic Béziers as polylines of whole device points.

#include "platform/gdi/GdiTypes.h"

#include <vector>

// Appends the points after p0 of a polyline along the curve p0, c1, c2, end:
// halves the curve until each piece's control points lie within half a pixel
// of its chord, rounds the pieces' ends to whole points (dropping repeats)
// and ends exactly on end. Subdivision stops at 4096 pieces, which keeps the
// half pixel for curves up to millions of pixels long.
void KxFlattenBezier(POINT p0, POINT c1, POINT c2, POINT end, std::vector<POINT>& out);
