#include "platform/gdi/raster/PixelWriter.h"

#include <algorithm>
#include <cstring>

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
  mask_ = layout.bitCount >= 32 ? 0xFFFFFFFFu : (1u << layout.bitCount) - 1u;
  const bool rgb = layout.compression == BI_RGB ||
                   (layout.redMask == 0xFF0000 && layout.greenMask == 0xFF00 && layout.blueMask == 0xFF);
  direct_ = rgb && (layout.bitCount == 24 || layout.bitCount == 32);
  const auto stride = static_cast<std::ptrdiff_t>(layout.stride);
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

void KxPixelWriter::FillThreeBytePixels(BYTE* p, LONG count, DWORD raw) {
  if (!runReady_ || runRaw_ != raw) {
    for (size_t i = 0; i < kRun; ++i) {
      run_[i * 3] = static_cast<BYTE>(raw);
      run_[i * 3 + 1] = static_cast<BYTE>(raw >> 8);
      run_[i * 3 + 2] = static_cast<BYTE>(raw >> 16);
    }
    runRaw_ = raw;
    runReady_ = true;
  }
  while (count > 0) {
    const LONG n = std::min<LONG>(count, kRun);
    std::memcpy(p, run_.data(), static_cast<size_t>(n) * 3);
    p += static_cast<std::ptrdiff_t>(n) * 3;
    count -= n;
  }
}
