#pragma once

// One-pixel lines: integer Bresenham from the start pixel, the end pixel left
// out, so that the lines of a figure meet without a pixel drawn twice.

#include "platform/gdi/raster/LineStyle.h"
#include "platform/gdi/raster/PixelWriter.h"

#include <cstddef>
#include <optional>

struct KxCosmeticInk {
  DWORD pen = 0;             // raw value of the drawn pixels
  std::optional<DWORD> gap;  // raw value of the gaps of a styled line, when opaque
};

// Draws a to b (b left out); the dash walker moves on one step per pixel,
// also for the pixels that fall outside the surface.
void KxDrawCosmeticLine(KxPixelWriter& writer, POINT a, POINT b, const KxCosmeticInk& ink, KxDashWalker& dash);

// The pixels of the line a to b, b left out: step i of Steps() is at
// major = a.major + i * sign, minor after MinorSteps(i) minor steps.
class KxBresenham {
 public:
  KxBresenham(POINT a, POINT b);

  LONGLONG Steps() const { return major_; }
  bool XMajor() const { return xMajor_; }

  // The steps whose major coordinate lies in [low, high), as [first, last).
  std::pair<LONGLONG, LONGLONG> StepsWithin(LONG low, LONG high) const;

  // f(x, y) for steps [first, last).
  template <class F>
  void ForEach(LONGLONG first, LONGLONG last, F&& f) const {
    if (first >= last) return;
    const LONGLONG k = MinorSteps(first);
    LONGLONG error = 2 * minor_ * (first + 1) - major_ - 2 * major_ * k;
    LONG majorAt = static_cast<LONG>(majorStart_ + majorSign_ * first);
    LONG minorAt = static_cast<LONG>(minorStart_ + minorSign_ * k);
    for (LONGLONG i = first; i < last; ++i) {
      if (xMajor_)
        f(majorAt, minorAt);
      else
        f(minorAt, majorAt);
      if (error > 0) {
        minorAt += minorSign_;
        error -= 2 * major_;
      }
      error += 2 * minor_;
      majorAt += majorSign_;
    }
  }

  // Stores raw at every pixel of the whole line through a pointer walk: the
  // start pixel's address, and the byte steps along x and y.
  void StoreAll(BYTE* start, std::ptrdiff_t xStep, std::ptrdiff_t yStep, DWORD raw) const {
    const std::ptrdiff_t majorStep = (xMajor_ ? xStep : yStep) * majorSign_;
    const std::ptrdiff_t minorStep = (xMajor_ ? yStep : xStep) * minorSign_;
    const BYTE b0 = static_cast<BYTE>(raw);
    const BYTE b1 = static_cast<BYTE>(raw >> 8);
    const BYTE b2 = static_cast<BYTE>(raw >> 16);
    LONGLONG error = 2 * minor_ - major_;
    BYTE* p = start;
    for (LONGLONG i = 0; i < major_; ++i) {
      p[0] = b0;
      p[1] = b1;
      p[2] = b2;
      if (error > 0) {
        p += minorStep;
        error -= 2 * major_;
      }
      error += 2 * minor_;
      p += majorStep;
    }
  }

  // How many minor steps come before step i: the least k with
  // 2 * major * k >= 2 * minor * i - major.
  LONGLONG MinorSteps(LONGLONG i) const;

 private:
  bool xMajor_;
  LONGLONG major_;  // |d major|
  LONGLONG minor_;  // |d minor|
  LONGLONG majorStart_;
  LONGLONG minorStart_;
  LONG majorSign_;
  LONG minorSign_;
};

// f(x, y) for each pixel of the line a to b with b left out, in order.
template <class F>
void KxForEachLinePixel(POINT a, POINT b, F&& f) {
  const KxBresenham line(a, b);
  line.ForEach(0, line.Steps(), f);
}
