/*
 * Keeps the objects selected into a device context counted and its saved states stacked. The
 * current state and each saved copy hold one count on each object they name, taken by RetainAll
 * and given back by ReleaseAll, while Swap moves a single count from the old object to the new.
 * Pen() and a memory DC's Surface() read cached pointers, so a change to state.pen or state.bitmap
 * has to be followed by RefreshSelected.
 */
#include "platform/gdi/DeviceContext.h"

#include "platform/gdi/GdiPen.h"
#include "platform/gdi/StockObjects.h"
#include "platform/gdi/dib/DibPixels.h"
#include "platform/gdi/raster/ClipRows.h"
#include "platform/gdi/region/RegionBands.h"

namespace {

void Retain(HGDIOBJ handle) {
  if (auto* object = KxFindGdiObject(handle)) ++object->selections;
}

void Release(HGDIOBJ handle) {
  if (auto* object = KxFindGdiObject(handle); object && object->selections > 0) --object->selections;
}

void RetainAll(const KxDcState& s) {
  for (HGDIOBJ h : {s.pen, s.brush, s.bitmap, s.palette, s.font}) Retain(h);
}

void ReleaseAll(const KxDcState& s) {
  for (HGDIOBJ h : {s.pen, s.brush, s.bitmap, s.palette, s.font}) Release(h);
}

}  // namespace

KxDeviceContext::KxDeviceContext(KxDcKind k) : KxGdiObject(k == KxDcKind::kMemory ? OBJ_MEMDC : OBJ_DC), kind(k) {
  state.pen = GetStockObject(BLACK_PEN);
  state.brush = GetStockObject(WHITE_BRUSH);
  if (kind == KxDcKind::kMemory) state.bitmap = KxStockBitmap();
  RetainAll(state);
  RefreshSelected();
}

void KxDeviceContext::RefreshSelected() {
  bitmap_ = KxFindGdiObject<KxGdiBitmap>(state.bitmap);
  pen_ = KxFindGdiObject<KxGdiPen>(state.pen);
}

KxDeviceContext::~KxDeviceContext() {
  for (const auto& s : saved) ReleaseAll(s);
  ReleaseAll(state);
}

HGDIOBJ KxDeviceContext::Swap(HGDIOBJ& slot, HGDIOBJ handle) {
  HGDIOBJ old = slot;
  Retain(handle);
  Release(old);
  slot = handle;
  RefreshSelected();
  return old;
}

void KxDeviceContext::Save() {
  saved.push_back(state);
  RetainAll(state);
}

// With three saved states, level 2 pops the third, then the second, and leaves one on the stack.
bool KxDeviceContext::RestoreTo(int level) {
  if (level < 1 || static_cast<size_t>(level) > saved.size()) return false;
  while (saved.size() >= static_cast<size_t>(level)) {
    ReleaseAll(state);
    state = std::move(saved.back());  // keeps the retain the saved copy held
    saved.pop_back();
  }
  RefreshSelected();
  return true;
}

const KxClipRows* KxDeviceContext::ClipRows() {
  if (state.clip == nullptr) return nullptr;
  const KxGdiBitmap* surface = Surface();
  RECT limit{0, 0, 0, 0};
  if (surface != nullptr && surface->layout != nullptr)
    limit = RECT{0, 0, surface->layout->width, surface->layout->height};
  // rowsRegion_ shares ownership of the region the rows were built from, so a new region can't
  // turn up at the same address and be taken for the old one. Rebuilding drops the cache's hold on
  // the rows returned earlier.
  if (rows_ == nullptr || rowsRegion_ != state.clip || rowsLimit_ != limit) {
    const std::vector<RECT> rects = state.clip->Rects();
    rows_ = std::make_shared<const KxClipRows>(rects, limit);
    rowsRegion_ = state.clip;
    rowsLimit_ = limit;
  }
  return rows_.get();
}
