#pragma once

// The dash patterns of styled pens: lengths that alternate between drawn and
// gap, starting with drawn, in pixels for cosmetic pens and in pen widths for
// geometric ones.

#include "platform/gdi/GdiPen.h"

#include <span>

// Empty for a solid line.
std::span<const DWORD> KxDashPattern(const KxGdiPen& pen);

// Where a line stands in its dash pattern. The position runs on across the
// lines of one figure.
class KxDashWalker {
 public:
  KxDashWalker() = default;
  KxDashWalker(std::span<const DWORD> pattern, DWORD position);

  bool Solid() const { return pattern_.empty(); }
  bool Drawn() const { return (index_ & 1u) == 0; }
  // Moves on one unit.
  void Step() {
    if (pattern_.empty()) return;
    ++position_;
    if (++within_ >= pattern_[index_]) {
      within_ = 0;
      do index_ = (index_ + 1) % pattern_.size();
      while (pattern_[index_] == 0);
    }
    if (position_ >= period_) position_ = 0;
  }
  void Advance(LONGLONG steps) {
    if (pattern_.empty() || steps <= 0) return;
    for (LONGLONG i = steps % period_; i > 0; --i) Step();
  }
  DWORD Position() const { return position_; }

 private:
  std::span<const DWORD> pattern_;
  DWORD period_ = 0;
  DWORD position_ = 0;  // units into the period
  size_t index_ = 0;    // the entry the position is in
  DWORD within_ = 0;    // units into that entry
};
