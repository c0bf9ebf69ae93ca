#pragma once

// The one road every drawn pixel takes: the surface's bounds and the DC's clip
// decide whether it is written, the DC's raster operation combines it with the
// pixel there, and the result is stored at the surface's own depth.

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/RasterOps.h"
#include "platform/gdi/dib/DibPixels.h"
#include "platform/gdi/raster/ClipRows.h"
#include "platform/gdi/raster/ThreeBytePattern.h"

#include <cstddef>
#include <optional>

class KxPixelWriter {
 public:
  // Writes with the DC's raster operation; `rop` overrides it (fills that
  // ignore it, such as FillRect, pass R2_COPYPEN).
  explicit KxPixelWriter(KxDeviceContext& dc, std::optional<int> rop = std::nullopt);

  bool CanDraw() const { return origin_ != nullptr; }
  LONG Width() const { return width_; }
  LONG Height() const { return height_; }
  // The pixels that may be written at all: the surface and the clip's box.
  const RECT& Limit() const { return limit_; }

  DWORD RawOf(COLORREF colour) const;

  // True when every pixel of box may be written without a test of its own.
  bool Writable(const RECT& box) const {
    return box.left >= limit_.left && box.top >= limit_.top && box.right <= limit_.right &&
           box.bottom <= limit_.bottom && (clip_ == nullptr || clip_->IsRectangle());
  }

  // True when Limit alone decides which pixels may be written.
  bool ClipIsLimit() const { return clip_ == nullptr || clip_->IsRectangle(); }

  void Plot(LONG x, LONG y, DWORD raw) {
    if (x < limit_.left || x >= limit_.right || y < limit_.top || y >= limit_.bottom) return;
    if (clip_ != nullptr && !clip_->IsRectangle() && !clip_->Contains(x, y)) return;
    Put(x, y, raw);
  }

  // True when pixels are three bytes of blue, green, red stored as they come
  // (no raster operation to apply): callers may then walk Address themselves.
  bool DirectCopy() const { return direct_ && rop_ == R2_COPYPEN; }
  BYTE* Address(LONG x, LONG y) const {
    return origin_ + static_cast<std::ptrdiff_t>(y) * pitch_ + static_cast<std::ptrdiff_t>(x) * bytesPerPixel_;
  }
  std::ptrdiff_t Pitch() const { return pitch_; }
  std::ptrdiff_t BytesPerPixel() const { return bytesPerPixel_; }

  // For pixels Writable has vouched for.
  void Put(LONG x, LONG y, DWORD raw) {
    if (direct_) {
      BYTE* p = origin_ + static_cast<std::ptrdiff_t>(y) * pitch_ + static_cast<std::ptrdiff_t>(x) * bytesPerPixel_;
      if (rop_ != R2_COPYPEN) raw = KxApplyRop2(rop_, raw, Load(p));
      p[0] = static_cast<BYTE>(raw);
      p[1] = static_cast<BYTE>(raw >> 8);
      p[2] = static_cast<BYTE>(raw >> 16);
      return;
    }
    if (rop_ != R2_COPYPEN) raw = KxApplyRop2(rop_, raw, pixels_->Raw(x, y));
    pixels_->SetRaw(x, y, raw & mask_);
  }

  // [x0, x1) on row y in one value.
  void Span(LONG y, LONG x0, LONG x1, DWORD raw) {
    const bool threeBytes = DirectCopy() && bytesPerPixel_ == 3;
    ForEachWritablePart(y, x0, x1, [&](LONG a, LONG b) {
      if (threeBytes) {
        FillThreeBytePixels(Address(a, y), b - a, raw);
        return;
      }
      for (LONG x = a; x < b; ++x) Put(x, y, raw);
    });
  }

  // [x0, x1) on row y, each pixel's value from source(x, raw&), which returns
  // false to leave the pixel alone.
  template <class Source>
  void SpanFrom(LONG y, LONG x0, LONG x1, Source&& source) {
    ForEachWritablePart(y, x0, x1, [&](LONG a, LONG b) {
      for (LONG x = a; x < b; ++x) {
        DWORD raw = 0;
        if (source(x, raw)) Put(x, y, raw);
      }
    });
  }

 private:
  // Three-byte pixels written from a pattern of the value, kept while it lasts.
  void FillThreeBytePixels(BYTE* p, LONG count, DWORD raw) {
    if (!solid_ || solidRaw_ != raw) {
      solid_.emplace(raw);
      solidRaw_ = raw;
    }
    solid_->Fill(p, count);
  }

  template <class F>
  void ForEachWritablePart(LONG y, LONG x0, LONG x1, F&& f) {
    if (y < limit_.top || y >= limit_.bottom) return;
    x0 = std::max(x0, limit_.left);
    x1 = std::min(x1, limit_.right);
    if (x0 >= x1) return;
    if (clip_ == nullptr || clip_->IsRectangle())
      f(x0, x1);
    else
      clip_->ForEachPart(y, x0, x1, f);
  }

  static DWORD Load(const BYTE* p) {
    return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16);
  }

  BYTE* origin_ = nullptr;  // the top row, whatever the orientation
  std::ptrdiff_t pitch_ = 0;
  std::ptrdiff_t bytesPerPixel_ = 0;
  bool direct_ = false;  // 24 or 32 bits of blue, green, red: written here, not through pixels_
  LONG width_ = 0;
  LONG height_ = 0;
  RECT limit_{0, 0, 0, 0};
  int rop_ = R2_COPYPEN;
  DWORD mask_ = 0;
  const KxClipRows* clip_ = nullptr;
  std::optional<KxDibPixels> pixels_;
  std::optional<KxThreeBytePattern> solid_;
  DWORD solidRaw_ = 0;
};
