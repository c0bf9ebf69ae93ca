/*
 * Picks the dash lengths for a pen and places a walker in them. The walker holds only a view of
 * the lengths, so a user style must outlive it.
 */
#include "platform/gdi/raster/LineStyle.h"

#include <array>

namespace {

inline constexpr std::array<DWORD, 2> kDash{18, 6};
inline constexpr std::array<DWORD, 2> kDot{3, 3};
inline constexpr std::array<DWORD, 4> kDashDot{9, 6, 3, 6};
inline constexpr std::array<DWORD, 6> kDashDotDot{9, 3, 3, 3, 3, 3};
inline constexpr std::array<DWORD, 2> kAlternate{1, 1};

}  // namespace

std::span<const DWORD> KxDashPattern(const KxGdiPen& pen) {
  // A wide pen of CreatePen draws solid whatever its style.
  if (pen.Type() == OBJ_PEN && pen.width > 1) return {};
  switch (pen.LineStyle()) {
    case PS_DASH:
      return kDash;
    case PS_DOT:
      return kDot;
    case PS_DASHDOT:
      return kDashDot;
    case PS_DASHDOTDOT:
      return kDashDotDot;
    case PS_ALTERNATE:
      return kAlternate;
    case PS_USERSTYLE:
      return pen.userStyle;
    default:
      return {};
  }
}

KxDashWalker::KxDashWalker(std::span<const DWORD> pattern, DWORD position) : pattern_(pattern) {
  for (DWORD length : pattern_) period_ += length;
  // Without any length the line counts as solid; going on would divide by zero and skip entries
  // for ever.
  if (period_ == 0) {
    pattern_ = {};
    return;
  }
  position %= period_;
  // Zero-length entries are skipped as they come.
  while (pattern_[index_] == 0) index_ = (index_ + 1) % pattern_.size();
  // Position 20 in the pattern 18, 6 ends 2 units into the gap.
  for (DWORD i = 0; i < position; ++i) Step();
}
