/*
 * Works out what a DC can draw on and stores each new clip. The mode is checked and the result
 * fully built before the state is touched, which is what keeps the old clip on failure.
 */
#include "platform/gdi/DcClip.h"

#include "platform/gdi/dib/DibPixels.h"
#include "platform/gdi/region/RegionCodes.h"

RECT KxSurfaceRect(const KxDeviceContext& dc) {
  const KxGdiBitmap* surface = dc.Surface();
  if (surface != nullptr && surface->layout != nullptr)
    return RECT{0, 0, surface->layout->width, surface->layout->height};
  if (dc.kind == KxDcKind::kMemory) return RECT{0, 0, 1, 1};  // the stock 1 x 1 bitmap
  return RECT{0, 0, dc.caps.horzRes, dc.caps.vertRes};
}

int KxCombineClip(KxDeviceContext& dc, const KxRegionBands* region, int mode) {
  if (!KxRegionBands::IsCombineMode(mode)) return ERROR;
  if (region == nullptr) {
    if (mode != RGN_COPY) return ERROR;
    dc.state.clip.reset();
    return SIMPLEREGION;
  }
  KxRegionBands result;
  if (mode == RGN_COPY) {
    result = *region;
  } else {
    const KxRegionBands current = dc.state.clip ? *dc.state.clip : KxRegionBands::FromRect(KxSurfaceRect(dc));
    auto combined = KxRegionBands::TryCombine(current, *region, mode);
    if (!combined) return ERROR;  // beyond the region bounds: the clip stays
    result = std::move(*combined);
  }
  // Read before the move below empties result.
  const int complexity = result.Complexity();
  // A new const object replaces the old one instead of editing it, so any other holder of the old
  // clip keeps it unchanged.
  dc.state.clip = std::make_shared<const KxRegionBands>(std::move(result));
  return complexity;
}
