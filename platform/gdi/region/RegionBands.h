#pragma once

// A set of whole pixels as y-bands of x-spans, the form every region and clip
// of the drawing surface takes. Bands are sorted top to bottom and never
// empty; spans in a band are sorted, disjoint and never touch; two bands that
// touch vertically never hold the same spans. That canonical form makes ==
// the equality of the pixel sets, whatever built them.

#include "platform/gdi/GdiTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class KxRegionBands {
 public:
  // Bounds on what one region may hold; a region that would exceed them is refused.
  static constexpr std::size_t kMaxBands = std::size_t{1} << 20;
  static constexpr std::size_t kMaxSpans = std::size_t{1} << 22;

  KxRegionBands() = default;

  // The pixels [left, right) x [top, bottom) with the corners ordered first, as
  // a rectangle region takes them; empty when either side has no width.
  static KxRegionBands FromRect(const RECT& r);
  // The pixels whose centres lie inside the polygons (closed implicitly), under
  // ALTERNATE or WINDING. A centre on a left or top edge is inside, on a right
  // or bottom edge outside, so polygons that share an edge never share a pixel.
  // nullopt when a count is below 2, the counts exceed the points, the fill mode
  // is unknown, or the result (or the work of scanning it) would exceed the
  // bounds above.
  static std::optional<KxRegionBands> FromPolygons(std::span<const POINT> points, std::span<const INT> counts,
                                                   int fillMode);
  // RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF (a without b) or RGN_COPY (a).
  // nullopt for an unknown mode or a result beyond the bounds above.
  static std::optional<KxRegionBands> TryCombine(const KxRegionBands& a, const KxRegionBands& b, int mode);
  // TryCombine for callers whose regions cannot reach the bounds; a refused
  // combination gives the empty region.
  static KxRegionBands Combine(const KxRegionBands& a, const KxRegionBands& b, int mode);
  static bool IsCombineMode(int mode);

  // NULLREGION, SIMPLEREGION (one rectangle) or COMPLEXREGION.
  int Complexity() const;
  bool IsEmpty() const { return bands_.empty(); }
  // The bounding rectangle; {0, 0, 0, 0} for an empty region.
  RECT Box() const;
  bool Contains(LONG x, LONG y) const;
  // Whether any pixel of r (corners taken as given; an empty r has none) is in the region.
  bool Intersects(const RECT& r) const;
  // Moves every pixel by (dx, dy). A move that would carry a coordinate out of
  // range leaves the region as it was and answers false.
  bool Offset(LONG dx, LONG dy);

  // The band rectangles, top to bottom, left to right.
  std::vector<RECT> Rects() const;

  // f(LONG y, LONG x0, LONG x1) for every row y and each of its spans [x0, x1),
  // top to bottom, left to right.
  template <class F>
  void ForEachSpan(F&& f) const {
    for (const Band& band : bands_) {
      for (LONG y = band.top; y < band.bottom; ++y) {
        for (std::uint32_t i = band.first; i < band.last; i += 2) {
          f(y, xs_[i], xs_[i + 1]);
        }
      }
    }
  }
  // The same, clipped to limit (an empty limit gives nothing).
  template <class F>
  void ForEachSpanIn(const RECT& limit, F&& f) const {
    if (limit.left >= limit.right || limit.top >= limit.bottom) return;
    for (const Band& band : bands_) {
      if (band.bottom <= limit.top) continue;
      if (band.top >= limit.bottom) break;
      const LONG top = band.top > limit.top ? band.top : limit.top;
      const LONG bottom = band.bottom < limit.bottom ? band.bottom : limit.bottom;
      // Only the spans between the first ending after limit.left and the
      // last starting before limit.right can reach into the limit.
      const LONG* begin = xs_.data() + band.first;
      const LONG* end = xs_.data() + band.last;
      const auto first = static_cast<std::uint32_t>((std::upper_bound(begin, end, limit.left) - begin) & ~1);
      const auto last = static_cast<std::uint32_t>((std::lower_bound(begin, end, limit.right) - begin + 1) & ~1);
      for (LONG y = top; y < bottom; ++y) {
        for (std::uint32_t i = band.first + first; i < band.first + last; i += 2) {
          const LONG x0 = xs_[i] > limit.left ? xs_[i] : limit.left;
          const LONG x1 = xs_[i + 1] < limit.right ? xs_[i + 1] : limit.right;
          if (x0 < x1) f(y, x0, x1);
        }
      }
    }
  }

  friend bool operator==(const KxRegionBands& a, const KxRegionBands& b);

 private:
  // Rows [top, bottom) holding the spans xs_[first, last) as x0, x1 pairs.
  struct Band {
    LONG top;
    LONG bottom;
    std::uint32_t first;
    std::uint32_t last;
  };
  friend class KxRegionBuilder;

  std::vector<Band> bands_;
  std::vector<LONG> xs_;
};
