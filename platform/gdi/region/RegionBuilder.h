#pragma once

// Assembles a region band by band, top to bottom, keeping it canonical: empty
// bands are dropped and a band that continues the one above with the same
// spans extends it.

#include "platform/gdi/region/RegionBands.h"

#include <span>
#include <utility>

class KxRegionBuilder {
 public:
  // Rows [top, bottom) below every band added so far, with xs sorted x0, x1
  // pairs that neither overlap nor touch. False when the region would exceed
  // its bounds; the builder is then of no further use.
  [[nodiscard]] bool AddBand(LONG top, LONG bottom, std::span<const LONG> xs);
  KxRegionBands Take() { return std::move(region_); }

  // The spans of one band of a region, as x0, x1 pairs.
  static std::span<const LONG> SpansOf(const KxRegionBands& region, std::size_t band);
  static std::size_t BandCount(const KxRegionBands& region) { return region.bands_.size(); }
  static LONG BandTop(const KxRegionBands& region, std::size_t band) { return region.bands_[band].top; }
  static LONG BandBottom(const KxRegionBands& region, std::size_t band) { return region.bands_[band].bottom; }

 private:
  KxRegionBands region_;
};
