/*
 * Works out once how the DC's surface is addressed and which pixels may be written, so that the
 * drawing calls need only limits and pointers. An unusable surface returns early, leaving origin_
 * null and the limit empty. The clip rows are borrowed from the DC, not copied.
 */
#include "platform/gdi/raster/PixelWriter.h"

#include <algorithm>

KxPixelWriter::KxPixelWriter(KxDeviceContext& dc, std::optional<int> rop) {
  rop_ = rop.value_or(dc.state.rop2);
  const KxGdiBitmap* surface = dc.Surface();
  if (surface == nullptr || surface->layout == nullptr || surface->bits == nullptr) return;
  const KxDibLayout& layout = *surface->layout;
  if (layout.compression != BI_RGB && layout.compression != BI_BITFIELDS) return;
  if (layout.width <= 0 || layout.height <= 0) return;
  width_ = layout.width;
  height_ = layout.height;
  bytesPerPixel_ = layout.bitCount / 8;
  // Shifting a 32-bit value by 32 is undefined, hence the separate case; 16 bits give 0xFFFF.
  mask_ = layout.bitCount >= 32 ? 0xFFFFFFFFu : (1u << layout.bitCount) - 1u;
  const bool rgb = layout.compression == BI_RGB ||
                   (layout.redMask == 0xFF0000 && layout.greenMask == 0xFF00 && layout.blueMask == 0xFF);
  direct_ = rgb && (layout.bitCount == 24 || layout.bitCount == 32);
  const auto stride = static_cast<std::ptrdiff_t>(layout.stride);
  // Bottom-up bitmaps store the top row last, so the walk starts there with a negative pitch.
  origin_ = layout.topDown ? surface->bits : surface->bits + stride * (height_ - 1);
  pitch_ = layout.topDown ? stride : -stride;
  if (!direct_) pixels_.emplace(layout, surface->bits);
  limit_ = RECT{0, 0, width_, height_};
  clip_ = dc.ClipRows();
  if (clip_ != nullptr) {
    const RECT& box = clip_->Box();
    limit_ = RECT{std::max<LONG>(box.left, 0), std::max<LONG>(box.top, 0), std::min(box.right, width_),
                  std::min(box.bottom, height_)};
    if (limit_.left >= limit_.right || limit_.top >= limit_.bottom) limit_ = RECT{0, 0, 0, 0};
  }
}

DWORD KxPixelWriter::RawOf(COLORREF colour) const {
  if (direct_)
    return (static_cast<DWORD>(GetRValue(colour)) << 16) | (static_cast<DWORD>(GetGValue(colour)) << 8) |
           GetBValue(colour);
  return pixels_ ? pixels_->RawOf(colour) : 0;
}
