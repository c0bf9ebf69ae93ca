/*
 * Cuts the region's rectangles to the limit, finds their common box, then writes the merged spans
 * of each row one after another into spans_, with rowStart_ marking where rows begin. Contains and
 * ForEachPart test against the box first, which keeps their row index in range. When every row
 * fills the box, rectangle_ spares the look-up.
 */
#include "platform/gdi/raster/ClipRows.h"

KxClipRows::KxClipRows(std::span<const RECT> bandRects, const RECT& limit) {
  std::vector<RECT> rects;
  for (RECT r : bandRects) {
    r.left = std::max(r.left, limit.left);
    r.top = std::max(r.top, limit.top);
    r.right = std::min(r.right, limit.right);
    r.bottom = std::min(r.bottom, limit.bottom);
    if (r.left < r.right && r.top < r.bottom) rects.push_back(r);
  }
  // The box stays empty, so later tests refuse every pixel before they touch rowStart_.
  if (rects.empty()) return;
  box_ = rects.front();
  for (const RECT& r : rects) {
    box_.left = std::min(box_.left, r.left);
    box_.top = std::min(box_.top, r.top);
    box_.right = std::max(box_.right, r.right);
    box_.bottom = std::max(box_.bottom, r.bottom);
  }
  const size_t rows = static_cast<size_t>(static_cast<LONGLONG>(box_.bottom) - box_.top);
  // Each row gathers the rectangles that cover it; bands keep them in x order.
  std::vector<std::vector<std::pair<LONG, LONG>>> perRow(rows);
  for (const RECT& r : rects)
    for (LONG y = r.top; y < r.bottom; ++y) perRow[static_cast<size_t>(y - box_.top)].emplace_back(r.left, r.right);
  rowStart_.assign(1, 0);
  rowStart_.reserve(rows + 1);
  for (auto& row : perRow) {
    std::sort(row.begin(), row.end());
    for (const auto& span : row) {
      // The rowStart_ test stops a span from merging into the row above. Touching spans join: [0,
      // 4) and [4, 9) become [0, 9).
      if (!spans_.empty() && rowStart_.back() < spans_.size() && spans_.back().second >= span.first)
        spans_.back().second = std::max(spans_.back().second, span.second);
      else
        spans_.push_back(span);
    }
    if (rowStart_.back() == spans_.size() || spans_.size() - rowStart_.back() != 1 ||
        spans_.back() != std::pair{box_.left, box_.right})
      rectangle_ = false;
    rowStart_.push_back(spans_.size());
  }
}

bool KxClipRows::Contains(LONG x, LONG y) const {
  if (x < box_.left || x >= box_.right || y < box_.top || y >= box_.bottom) return false;
  if (rectangle_) return true;
  const size_t row = static_cast<size_t>(y - box_.top);
  const auto first = spans_.begin() + static_cast<std::ptrdiff_t>(rowStart_[row]);
  const auto last = spans_.begin() + static_cast<std::ptrdiff_t>(rowStart_[row + 1]);
  // The first span ending after x is the only one that can hold it.
  const auto it = std::upper_bound(first, last, x, [](LONG v, const std::pair<LONG, LONG>& s) { return v < s.second; });
  return it != last && it->first <= x;
}
