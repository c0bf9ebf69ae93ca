#include "platform/gdi/RegionCalls.h"

#include <algorithm>
#include <memory>
#include <span>

namespace {

RECT Ordered(const RECT& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right), std::max(r.top, r.bottom)};
}

HRGN FromPolygons(const POINT* points, std::span<const INT> counts, int fillMode) {
  if (points == nullptr) return nullptr;
  // The counts say how many points there are: bound them before reading any.
  std::size_t total = 0;
  for (const INT count : counts) {
    if (count < 2 || count > kKxMaxRegionPoints - static_cast<int>(total)) return nullptr;
    total += static_cast<std::size_t>(count);
  }
  auto pixels = KxRegionBands::FromPolygons(std::span<const POINT>(points, total), counts, fillMode);
  return pixels ? KxCreateRegion(std::move(*pixels)) : nullptr;
}

}  // namespace

HRGN KxCreateRegion(KxRegionBands pixels) {
  return KxInsertGdiObject(std::make_unique<KxGdiRegion>(std::move(pixels)));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return KxCreateRegion(KxRegionBands::FromRect({left, top, right, bottom}));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
  return rect == nullptr ? nullptr : KxCreateRegion(KxRegionBands::FromRect(*rect));
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode) {
  const INT counts[] = {count};
  return FromPolygons(points, counts, fillMode);
}

HRGN CreatePolyPolygonRgn(const POINT* points, const INT* counts, int polygonCount, int fillMode) {
  if (counts == nullptr || polygonCount <= 0 || polygonCount > kKxMaxRegionPoints / 2) return nullptr;
  return FromPolygons(points, std::span<const INT>(counts, static_cast<std::size_t>(polygonCount)), fillMode);
}

int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode) {
  KxGdiRegion* target = KxFindRegion(dest);
  const KxGdiRegion* a = KxFindRegion(src1);
  const KxGdiRegion* b = mode == RGN_COPY ? a : KxFindRegion(src2);
  if (target == nullptr || a == nullptr || b == nullptr) return ERROR;
  auto result = KxRegionBands::TryCombine(a->bands, b->bands, mode);
  if (!result) return ERROR;
  target->bands = std::move(*result);
  return target->bands.Complexity();
}

int GetRgnBox(HRGN region, LPRECT rect) {
  const KxGdiRegion* r = KxFindRegion(region);
  if (r == nullptr || rect == nullptr) return ERROR;
  *rect = r->bands.Box();
  return r->bands.Complexity();
}

BOOL PtInRegion(HRGN region, int x, int y) {
  const KxGdiRegion* r = KxFindRegion(region);
  return r != nullptr && r->bands.Contains(x, y) ? TRUE : FALSE;
}

BOOL RectInRegion(HRGN region, const RECT* rect) {
  const KxGdiRegion* r = KxFindRegion(region);
  return r != nullptr && rect != nullptr && r->bands.Intersects(Ordered(*rect)) ? TRUE : FALSE;
}

BOOL EqualRgn(HRGN a, HRGN b) {
  const KxGdiRegion* p = KxFindRegion(a);
  const KxGdiRegion* q = KxFindRegion(b);
  return p != nullptr && q != nullptr && p->bands == q->bands ? TRUE : FALSE;
}

int OffsetRgn(HRGN region, int dx, int dy) {
  KxGdiRegion* r = KxFindRegion(region);
  if (r == nullptr || !r->bands.Offset(dx, dy)) return ERROR;
  return r->bands.Complexity();
}
