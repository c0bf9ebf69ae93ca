/*
 * Reduces a brush to one of three forms on construction: a single raw value, a tile of raw values
 * with skip flags, or nothing. Colours are converted once, by the writer given then, so spans must
 * go to a writer of the same pixel format. Span picks the form, and PatternSpan looks up each
 * pixel in the tile.
 */
#include "platform/gdi/raster/BrushPainter.h"

namespace {

LONG Wrap(LONGLONG value, LONG size) {
  // The remainder takes the sign of value, so a pixel before the origin is shifted up: -2 in a
  // tile of 8 becomes 6.
  const LONGLONG m = value % size;
  return static_cast<LONG>(m < 0 ? m + size : m);
}

}  // namespace

bool KxBrushPainter::HatchBit(int hatch, int u, int v) {
  switch (hatch) {
    case HS_HORIZONTAL:
      return v == 0;
    case HS_VERTICAL:
      return u == 0;
    case HS_FDIAGONAL:
      return u == v;
    case HS_BDIAGONAL:
      return u + v == 7;
    case HS_CROSS:
      return u == 0 || v == 0;
    case HS_DIAGCROSS:
      return u == v || u + v == 7;
    default:
      return false;
  }
}

KxBrushPainter::KxBrushPainter(const KxBrushPaint& paint, const KxDcState& state, const KxPixelWriter& writer)
    : origin_(state.brushOrigin) {
  switch (paint.style) {
    case BS_SOLID:
      uniform_ = true;
      value_ = writer.RawOf(paint.colour);
      return;
    case BS_HATCHED: {
      tileWidth_ = tileHeight_ = 8;
      const DWORD ink = writer.RawOf(paint.colour);
      const DWORD back = writer.RawOf(state.bkColor);
      const bool opaque = state.bkMode == OPAQUE;
      for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) {
          const bool bit = HatchBit(paint.hatch, u, v);
          tile_.push_back(bit ? ink : back);
          // Gaps are left alone unless the background mode is opaque.
          skip_.push_back(!bit && !opaque);
        }
      return;
    }
    case BS_PATTERN:
    case BS_DIBPATTERN:
    case BS_DIBPATTERNPT:
      // An empty tile would make Wrap divide by zero, so such a brush paints nothing.
      if (paint.patternWidth <= 0 || paint.patternHeight <= 0) break;
      tileWidth_ = paint.patternWidth;
      tileHeight_ = paint.patternHeight;
      // PatternSpan indexes without a check, so the pattern must hold patternWidth * patternHeight
      // colours, row by row.
      for (const COLORREF c : paint.pattern) {
        const COLORREF colour = paint.monochrome ? (c == 0 ? state.textColor : state.bkColor) : c;
        tile_.push_back(writer.RawOf(colour));
        skip_.push_back(false);
      }
      return;
    default:
      break;
  }
  nothing_ = true;
}

void KxBrushPainter::PatternSpan(KxPixelWriter& writer, LONG y, LONG x0, LONG x1) const {
  const size_t row =
      static_cast<size_t>(Wrap(static_cast<LONGLONG>(y) - origin_.y, tileHeight_)) * static_cast<size_t>(tileWidth_);
  writer.SpanFrom(y, x0, x1, [&](LONG x, DWORD& raw) {
    const size_t at = row + static_cast<size_t>(Wrap(static_cast<LONGLONG>(x) - origin_.x, tileWidth_));
    if (skip_[at]) return false;
    raw = tile_[at];
    return true;
  });
}
