#pragma once

// What both polygon sweeps share: exact floor division, the edges of the
// polygons, and reading a row's spans off its edges in order of their
// boundaries (the first pixel at or right of each crossing).

#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/region/RegionCodes.h"

#include <algorithm>
#include <cstddef>
#include <span>

template <class W>
W KxFloorDiv(W n, W d) {  // d > 0
  W q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// Calls visit(p, q) for each edge of each polygon (counts[k] points of points
// each, closed back to its first point) that is not horizontal, in order.
template <class Visit>
void KxForEachSlopedEdge(std::span<const POINT> points, std::span<const INT> counts, Visit&& visit) {
  std::size_t offset = 0;
  for (const INT count : counts) {
    const auto polygon = points.subspan(offset, static_cast<std::size_t>(count));
    offset += polygon.size();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const POINT p = polygon[i];
      const POINT q = polygon[i + 1 < polygon.size() ? i + 1 : 0];
      if (p.y != q.y) visit(p, q);
    }
  }
}

// Writes the spans of a row to xs (room for one x an edge), merging spans
// that touch; the xs written. Edge i of the row's count, in order of
// boundary, has boundaryAt(i) and directionAt(i) (+1 downwards, -1 upwards).
template <class Boundary, class Direction>
std::size_t KxSpansOfRow(std::size_t count, Boundary&& boundaryAt, Direction&& directionAt, int fillMode, LONG* xs) {
  std::size_t n = 0;
  const auto add = [&](LONG x0, LONG x1) {
    if (x0 >= x1) return;
    if (n > 0 && xs[n - 1] >= x0) {
      xs[n - 1] = std::max(xs[n - 1], x1);
      return;
    }
    xs[n++] = x0;
    xs[n++] = x1;
  };
  if (fillMode == ALTERNATE) {
    for (std::size_t i = 0; i + 1 < count; i += 2) add(boundaryAt(i), boundaryAt(i + 1));
    return n;
  }
  int winding = 0;
  LONG start = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int before = winding;
    winding += directionAt(i);
    if (before == 0 && winding != 0) start = boundaryAt(i);
    if (before != 0 && winding == 0) add(start, boundaryAt(i));
  }
  return n;
}
