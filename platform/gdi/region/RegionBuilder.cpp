/*
 * Appends bands to the region being built, relying on the caller for row order and well-formed
 * spans, and gives other code read access to a finished region's bands.
 */
#include "platform/gdi/region/RegionBuilder.h"

#include <algorithm>

bool KxRegionBuilder::AddBand(LONG top, LONG bottom, std::span<const LONG> xs) {
  if (xs.empty() || top >= bottom) return true;
  auto& bands = region_.bands_;
  auto& all = region_.xs_;
  if (!bands.empty()) {
    KxRegionBands::Band& last = bands.back();
    const std::span<const LONG> lastXs(all.data() + last.first, last.last - last.first);
    if (last.bottom == top && std::ranges::equal(lastXs, xs)) {
      // Rows [0, 4) then [4, 9) with equal spans become [0, 9). Nothing is stored, so this
      // precedes the bounds check.
      last.bottom = bottom;
      return true;
    }
  }
  if (bands.size() >= KxRegionBands::kMaxBands || (all.size() + xs.size()) / 2 > KxRegionBands::kMaxSpans) {
    return false;
  }
  const auto first = static_cast<std::uint32_t>(all.size());
  all.insert(all.end(), xs.begin(), xs.end());
  bands.push_back({top, bottom, first, static_cast<std::uint32_t>(all.size())});
  return true;
}

std::span<const LONG> KxRegionBuilder::SpansOf(const KxRegionBands& region, std::size_t band) {
  const KxRegionBands::Band& b = region.bands_[band];
  return {region.xs_.data() + b.first, b.last - b.first};
}
