/*
 * Grows a box over drawn segments point by point.
 */
#include "annotation/shapefonts/ShapeGlyphExtents.h"

#include <algorithm>

#include "annotation/shapefonts/ShapeArcChords.h"

void ShxGlyphExtents::LineTo(ShxPoint to, double bulge) {
  // MoveTo only stores its point, so the segment's start is added here, once something is drawn
  // from it.
  Add(current_);
  ShxForEachChordEnd(current_, to, bulge, [&](ShxPoint end) { Add(end); });
  current_ = to;
}

void ShxGlyphExtents::Add(ShxPoint point) {
  if (empty_) {
    low_ = high_ = point;
    empty_ = false;
    return;
  }
  low_ = {std::min(low_.x, point.x), std::min(low_.y, point.y)};
  high_ = {std::max(high_.x, point.x), std::max(high_.y, point.y)};
}
