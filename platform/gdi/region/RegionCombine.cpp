// Combination of two regions by one sweep down both band lists: every run of
// rows on which neither region changes combines its two span lists once.

#include "platform/gdi/region/RegionBands.h"
#include "platform/gdi/region/RegionBuilder.h"
#include "platform/gdi/region/RegionCodes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace {

bool Apply(int mode, bool inA, bool inB) {
  switch (mode) {
    case RGN_AND:
      return inA && inB;
    case RGN_OR:
      return inA || inB;
    case RGN_XOR:
      return inA != inB;
    case RGN_DIFF:
      return inA && !inB;
    default:
      return inA;
  }
}

// out = the spans of a and b (sorted x0, x1 pairs) combined by mode. Walking
// the ends of both lists in order, an end is kept where the combined state
// changes, so touching results merge and the output is canonical.
void CombineSpans(std::span<const LONG> a, std::span<const LONG> b, int mode, std::vector<LONG>& out) {
  out.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  bool inside = false;
  while (i < a.size() || j < b.size()) {
    LONG x = std::numeric_limits<LONG>::max();
    if (i < a.size()) x = a[i];
    if (j < b.size()) x = std::min(x, b[j]);
    if (i < a.size() && a[i] == x) ++i;
    if (j < b.size() && b[j] == x) ++j;
    const bool now = Apply(mode, i % 2 == 1, j % 2 == 1);
    if (now != inside) {
      out.push_back(x);
      inside = now;
    }
  }
}

}  // namespace

bool KxRegionBands::IsCombineMode(int mode) { return mode >= RGN_AND && mode <= RGN_COPY; }

std::optional<KxRegionBands> KxRegionBands::TryCombine(const KxRegionBands& a, const KxRegionBands& b, int mode) {
  if (!IsCombineMode(mode)) return std::nullopt;
  if (mode == RGN_COPY) return a;
  using B = KxRegionBuilder;
  const std::size_t na = B::BandCount(a);
  const std::size_t nb = B::BandCount(b);
  KxRegionBuilder builder;
  std::vector<LONG> spans;
  std::size_t ia = 0;
  std::size_t ib = 0;
  std::int64_t y = std::numeric_limits<std::int64_t>::min();
  for (;;) {
    while (ia < na && B::BandBottom(a, ia) <= y) ++ia;
    while (ib < nb && B::BandBottom(b, ib) <= y) ++ib;
    if (ia == na && ib == nb) break;
    // The run starts where the next band of either region is met ...
    std::int64_t start = std::numeric_limits<std::int64_t>::max();
    if (ia < na) start = std::max<std::int64_t>(y, B::BandTop(a, ia));
    if (ib < nb) start = std::min(start, std::max<std::int64_t>(y, B::BandTop(b, ib)));
    y = start;
    // ... and ends where either region's band starts or ends.
    std::int64_t end = std::numeric_limits<std::int64_t>::max();
    const bool inA = ia < na && B::BandTop(a, ia) <= y;
    const bool inB = ib < nb && B::BandTop(b, ib) <= y;
    if (ia < na) end = std::min<std::int64_t>(end, inA ? B::BandBottom(a, ia) : B::BandTop(a, ia));
    if (ib < nb) end = std::min<std::int64_t>(end, inB ? B::BandBottom(b, ib) : B::BandTop(b, ib));
    CombineSpans(inA ? B::SpansOf(a, ia) : std::span<const LONG>{}, inB ? B::SpansOf(b, ib) : std::span<const LONG>{},
                 mode, spans);
    if (!builder.AddBand(static_cast<LONG>(y), static_cast<LONG>(end), spans)) return std::nullopt;
    y = end;
  }
  return builder.Take();
}

KxRegionBands KxRegionBands::Combine(const KxRegionBands& a, const KxRegionBands& b, int mode) {
  return TryCombine(a, b, mode).value_or(KxRegionBands{});
}
