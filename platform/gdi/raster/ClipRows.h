#pragma once

// A clip region unpacked into rows of spans, so that a pixel or span test is a
// look-up of its row. Built once per clip and kept with the DC.

#include "platform/gdi/GdiTypes.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

class KxClipRows {
 public:
  KxClipRows() = default;
  // From a region's band rectangles (disjoint) inside limit, the surface's
  // bounds: what lies outside can never be drawn, and it bounds the rows kept.
  KxClipRows(std::span<const RECT> bandRects, const RECT& limit);

  const RECT& Box() const { return box_; }
  bool IsEmpty() const { return spans_.empty(); }
  // True when the region is its box, so a box test decides every pixel.
  bool IsRectangle() const { return rectangle_; }
  bool Contains(LONG x, LONG y) const;

  // f(x0, x1) for every part of [x0, x1) on row y that lies inside.
  template <class F>
  void ForEachPart(LONG y, LONG x0, LONG x1, F&& f) const {
    if (y < box_.top || y >= box_.bottom) return;
    const size_t row = static_cast<size_t>(y - box_.top);
    for (size_t i = rowStart_[row]; i < rowStart_[row + 1]; ++i) {
      const LONG a = std::max(x0, spans_[i].first);
      const LONG b = std::min(x1, spans_[i].second);
      if (a < b) f(a, b);
    }
  }

 private:
  RECT box_{0, 0, 0, 0};
  bool rectangle_ = true;
  std::vector<size_t> rowStart_{0};  // the spans of row r are [rowStart_[r], rowStart_[r + 1])
  std::vector<std::pair<LONG, LONG>> spans_;
};
