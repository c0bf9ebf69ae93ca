#pragma once

// A bulged stroke segment as the 16 equal chords it is drawn and measured
// with, whatever its size.

#include <cmath>

#include "annotation/shapefonts/ShapeGlyphEngine.h"

inline constexpr int kShxArcChords = 16;

// Calls visit with the end of each chord from `from` to `to` in turn (the
// last is `to` itself); a straight segment is one chord.
template <class Visit>
void ShxForEachChordEnd(ShxPoint from, ShxPoint to, double bulge, Visit&& visit) {
  if (bulge == 0.0) {
    visit(to);
    return;
  }
  // The circle through both ends whose arc between them subtends 4 atan(bulge).
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  const double sweep = 4.0 * std::atan(bulge);
  const double offset = (1.0 - bulge * bulge) / (4.0 * bulge);
  const double cx = from.x + dx / 2.0 - offset * dy;
  const double cy = from.y + dy / 2.0 + offset * dx;
  const double radius = std::hypot(from.x - cx, from.y - cy);
  const double start = std::atan2(from.y - cy, from.x - cx);
  for (int k = 1; k < kShxArcChords; ++k) {
    const double angle = start + sweep * k / kShxArcChords;
    visit(ShxPoint{cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
  }
  visit(to);
}
