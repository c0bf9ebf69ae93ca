#pragma once

// Filling polygons of fractional vertices, for wide strokes: pixel (x, y) is
// the sample point (x, y); a sample on a left or top edge is inside, on a
// right or bottom edge outside. Under the winding rule the polygons' union
// comes out, each pixel once.

#include "platform/gdi/GdiTypes.h"

#include <span>
#include <vector>

struct KxVertex {
  double x;
  double y;
};

struct KxSpan {
  LONG y;
  LONG x0;
  LONG x1;  // one past the last pixel
};

// The spans inside limit, top to bottom and left to right within a row.
// counts[i] vertices of points make polygon i, closed implicitly.
std::vector<KxSpan> KxScanPolygons(std::span<const KxVertex> points, std::span<const INT> counts, bool winding,
                                   const RECT& limit);
