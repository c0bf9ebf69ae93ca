#include "platform/gdi/RegionPaint.h"

#include "platform/gdi/Fill.h"
#include "platform/gdi/RegionCalls.h"

namespace {

// The frame thickness beyond which every pixel of any region is border.
inline constexpr int kMaxFrame = 1 << 15;

KxRegionBands Shifted(const KxRegionBands& r, LONG dx, LONG dy) {
  KxRegionBands moved = r;
  if (!moved.Offset(dx, dy)) return KxRegionBands();  // moved out of range: nothing stays
  return moved;
}

// The pixels of r whose neighbours up to w across or h down are all in r.
KxRegionBands Inner(const KxRegionBands& r, int w, int h) {
  const RECT box = r.Box();
  w = std::min(w, static_cast<int>(std::min<LONGLONG>(kMaxFrame, static_cast<LONGLONG>(box.right) - box.left)));
  h = std::min(h, static_cast<int>(std::min<LONGLONG>(kMaxFrame, static_cast<LONGLONG>(box.bottom) - box.top)));
  KxRegionBands inner = r;
  for (int k = 1; k <= w && !inner.IsEmpty(); ++k) {
    inner = KxRegionBands::Combine(inner, Shifted(r, k, 0), RGN_AND);
    inner = KxRegionBands::Combine(inner, Shifted(r, -k, 0), RGN_AND);
  }
  for (int k = 1; k <= h && !inner.IsEmpty(); ++k) {
    inner = KxRegionBands::Combine(inner, Shifted(r, 0, k), RGN_AND);
    inner = KxRegionBands::Combine(inner, Shifted(r, 0, -k), RGN_AND);
  }
  return inner;
}

}  // namespace

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
  KxDeviceContext* context = KxFindDc(dc);
  const KxGdiRegion* pixels = KxFindRegion(region);
  const auto* paint = KxFindGdiObject<KxGdiBrush>(brush);
  if (context == nullptr || pixels == nullptr || paint == nullptr) return FALSE;
  KxFillRegion(*context, pixels->bands, paint->paint);
  return TRUE;
}

BOOL PaintRgn(HDC dc, HRGN region) {
  const KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  return FillRgn(dc, region, context->state.brush);
}

BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int width, int height) {
  KxDeviceContext* context = KxFindDc(dc);
  const KxGdiRegion* pixels = KxFindRegion(region);
  const auto* paint = KxFindGdiObject<KxGdiBrush>(brush);
  if (context == nullptr || pixels == nullptr || paint == nullptr || width < 1 || height < 1) return FALSE;
  const KxRegionBands frame = KxRegionBands::Combine(pixels->bands, Inner(pixels->bands, width, height), RGN_DIFF);
  KxFillRegion(*context, frame, paint->paint);
  return TRUE;
}
