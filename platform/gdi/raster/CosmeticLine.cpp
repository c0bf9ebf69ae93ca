/*
 * Computes any step of a line directly, so drawing can start at the first step inside the surface
 * and still hit the same pixels as a full walk. StepsWithin clips along the major axis only; the
 * minor axis is left to Plot or the box test. Dashes advance over the clipped steps as well, which
 * keeps the pattern in phase.
 */
#include "platform/gdi/raster/CosmeticLine.h"

#include <algorithm>

KxBresenham::KxBresenham(POINT a, POINT b) {
  const LONGLONG dx = static_cast<LONGLONG>(b.x) - a.x;
  const LONGLONG dy = static_cast<LONGLONG>(b.y) - a.y;
  const LONGLONG ax = dx < 0 ? -dx : dx;
  const LONGLONG ay = dy < 0 ? -dy : dy;
  xMajor_ = ax >= ay;
  major_ = xMajor_ ? ax : ay;
  minor_ = xMajor_ ? ay : ax;
  majorStart_ = xMajor_ ? a.x : a.y;
  minorStart_ = xMajor_ ? a.y : a.x;
  majorSign_ = (xMajor_ ? dx : dy) < 0 ? -1 : 1;
  minorSign_ = (xMajor_ ? dy : dx) < 0 ? -1 : 1;
}

LONGLONG KxBresenham::MinorSteps(LONGLONG i) const {
  if (major_ == 0) return 0;
  const LONGLONG numerator = 2 * minor_ * i - major_;
  if (numerator <= 0) return 0;
  const LONGLONG denominator = 2 * major_;
  return (numerator + denominator - 1) / denominator;
}

std::pair<LONGLONG, LONGLONG> KxBresenham::StepsWithin(LONG low, LONG high) const {
  LONGLONG first = 0;
  LONGLONG last = major_;
  if (majorSign_ > 0) {
    first = std::max(first, static_cast<LONGLONG>(low) - majorStart_);
    last = std::min(last, static_cast<LONGLONG>(high) - majorStart_);
  } else {
    // Walking downward, step i is at majorStart_ - i, which swaps the bounds: from 10 within [0,
    // 8), steps 3 to 10 cover 7 down to 0.
    first = std::max(first, majorStart_ - high + 1);
    last = std::min(last, majorStart_ - low + 1);
  }
  // A line wholly outside yields an empty range that still lies within 0 and major_, as the dash
  // advances rely on.
  first = std::min(first, major_);
  return {first, std::max(first, last)};
}

void KxDrawCosmeticLine(KxPixelWriter& writer, POINT a, POINT b, const KxCosmeticInk& ink, KxDashWalker& dash) {
  const KxBresenham line(a, b);
  const RECT& limit = writer.Limit();
  const auto [first, last] =
      line.XMajor() ? line.StepsWithin(limit.left, limit.right) : line.StepsWithin(limit.top, limit.bottom);
  if (dash.Solid()) {
    const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    // The strict comparisons come first so that adding 1 below cannot overflow. StoreAll tests no
    // pixel, so it needs this proof.
    const bool inside = box.right < limit.right && box.bottom < limit.bottom &&
                        writer.Writable(RECT{box.left, box.top, box.right + 1, box.bottom + 1});
    if (inside && writer.DirectCopy())
      line.StoreAll(writer.Address(a.x, a.y), writer.BytesPerPixel(), writer.Pitch(), ink.pen);
    else if (inside)
      line.ForEach(first, last, [&](LONG x, LONG y) { writer.Put(x, y, ink.pen); });
    else
      line.ForEach(first, last, [&](LONG x, LONG y) { writer.Plot(x, y, ink.pen); });
    return;
  }
  dash.Advance(first);
  line.ForEach(first, last, [&](LONG x, LONG y) {
    if (dash.Drawn())
      writer.Plot(x, y, ink.pen);
    else if (ink.gap)
      writer.Plot(x, y, *ink.gap);
    dash.Step();
  });
  dash.Advance(line.Steps() - last);
}
