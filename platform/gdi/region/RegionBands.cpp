#include "platform/gdi/region/RegionBands.h"

#include "platform/gdi/region/RegionCodes.h"

KxRegionBands KxRegionBands::FromRect(const RECT&) { return {}; }

std::optional<KxRegionBands> KxRegionBands::FromPolygons(std::span<const POINT>, std::span<const INT>, int) {
  return std::nullopt;
}

KxRegionBands KxRegionBands::Combine(const KxRegionBands& a, const KxRegionBands&, int) { return a; }

bool KxRegionBands::IsCombineMode(int mode) { return mode >= RGN_AND && mode <= RGN_COPY; }

int KxRegionBands::Complexity() const { return NULLREGION; }

RECT KxRegionBands::Box() const { return {}; }

bool KxRegionBands::Contains(LONG, LONG) const { return false; }

bool KxRegionBands::Intersects(const RECT&) const { return false; }

bool KxRegionBands::Offset(LONG, LONG) { return true; }

std::vector<RECT> KxRegionBands::Rects() const { return {}; }

bool operator==(const KxRegionBands& a, const KxRegionBands& b) { return a.bands_.size() == b.bands_.size(); }
