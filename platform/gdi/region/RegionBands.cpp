/*
 * Answers queries on a region held as two flat arrays: bands_ gives each run of rows an index
 * range, and xs_ holds the x ends those ranges point into. Building goes through KxRegionBuilder,
 * whose order the queries lean on: a binary search by row finds the band, then one by x works
 * inside that band's slice. Offset shifts the coordinates in place and leaves the indexes alone.
 */
#include "platform/gdi/region/RegionBands.h"

#include "platform/gdi/region/RegionBuilder.h"
#include "platform/gdi/region/RegionCodes.h"

#include <algorithm>
#include <cstdint>
#include <limits>

KxRegionBands KxRegionBands::FromRect(const RECT& r) {
  const LONG left = std::min(r.left, r.right);
  const LONG right = std::max(r.left, r.right);
  const LONG top = std::min(r.top, r.bottom);
  const LONG bottom = std::max(r.top, r.bottom);
  KxRegionBuilder builder;
  // A zero width must stop here: AddBand drops an empty list or an empty row range, but would
  // store a pair with equal ends.
  if (left < right) {
    const LONG xs[] = {left, right};
    (void)builder.AddBand(top, bottom, xs);  // one band is always within bounds
  }
  return builder.Take();
}

int KxRegionBands::Complexity() const {
  if (bands_.empty()) return NULLREGION;
  return bands_.size() == 1 && xs_.size() == 2 ? SIMPLEREGION : COMPLEXREGION;
}

RECT KxRegionBands::Box() const {
  if (bands_.empty()) return {0, 0, 0, 0};
  RECT box{std::numeric_limits<LONG>::max(), bands_.front().top, std::numeric_limits<LONG>::min(),
           bands_.back().bottom};
  for (const Band& band : bands_) {
    // Ends ascend within a band, so its first and last entries are its extremes; the top and
    // bottom come straight from the outer bands.
    box.left = std::min(box.left, xs_[band.first]);
    box.right = std::max(box.right, xs_[band.last - 1]);
  }
  return box;
}

bool KxRegionBands::Contains(LONG x, LONG y) const {
  // Bottoms are exclusive, so this is the first band ending below row y; y may still lie in the
  // gap above it.
  const auto band = std::ranges::upper_bound(bands_, y, {}, &Band::bottom);
  if (band == bands_.end() || band->top > y) return false;
  // The spans' ends are sorted: x is inside when an odd number of them lie at or before it.
  const auto begin = xs_.begin() + band->first;
  // With ends {2, 5, 8, 9}, x = 5 has two ends at or before it and is outside; x = 8 has three and
  // is inside.
  const auto after = std::upper_bound(begin, xs_.begin() + band->last, x);
  return (after - begin) % 2 == 1;
}

bool KxRegionBands::Intersects(const RECT& r) const {
  if (r.left >= r.right || r.top >= r.bottom) return false;
  for (auto band = std::ranges::upper_bound(bands_, r.top, {}, &Band::bottom);
       band != bands_.end() && band->top < r.bottom; ++band) {
    // The first span that ends after r.left must also start before r.right.
    const auto begin = xs_.begin() + band->first;
    const auto end = xs_.begin() + band->last;
    auto it = std::upper_bound(begin, end, r.left);
    if (it == end) continue;
    if ((it - begin) % 2 == 0) {
      // r.left lies in a gap; *it starts the next span.
      if (*it < r.right) return true;
    } else {
      return true;  // r.left lies inside a span
    }
  }
  return false;
}

bool KxRegionBands::Offset(LONG dx, LONG dy) {
  if (bands_.empty()) return true;
  const RECT box = Box();
  constexpr std::int64_t kLow = std::numeric_limits<LONG>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<LONG>::max();
  // The sums are 64-bit, so they cannot wrap. Testing the box covers every coordinate, and both
  // axes pass before anything is written.
  const auto fits = [&](std::int64_t low, std::int64_t high, std::int64_t d) {
    return low + d >= kLow && high + d <= kHigh;
  };
  if (!fits(box.left, box.right, dx) || !fits(box.top, box.bottom, dy)) return false;
  for (Band& band : bands_) {
    band.top += dy;
    band.bottom += dy;
  }
  for (LONG& x : xs_) x += dx;
  return true;
}

std::vector<RECT> KxRegionBands::Rects() const {
  std::vector<RECT> rects;
  rects.reserve(xs_.size() / 2);
  for (const Band& band : bands_) {
    for (std::uint32_t i = band.first; i < band.last; i += 2) {
      rects.push_back({xs_[i], band.top, xs_[i + 1], band.bottom});
    }
  }
  return rects;
}

bool operator==(const KxRegionBands& a, const KxRegionBands& b) {
  if (a.bands_.size() != b.bands_.size() || a.xs_ != b.xs_) return false;
  for (std::size_t i = 0; i < a.bands_.size(); ++i) {
    const auto& p = a.bands_[i];
    const auto& q = b.bands_[i];
    // first needs no test: slices follow one another from index 0, so each first equals the
    // previous band's last.
    if (p.top != q.top || p.bottom != q.bottom || p.last != q.last) return false;
  }
  return true;
}
