/*
 * Reads and sets single pixels and transfers blocks of pixels onto a DC's surface. The stretching
 * and DIB calls gather their pixels in a Source whose row 0 is the top one, describe the job as a
 * Blit and pass both to Run; BitBlt and PatBlt get there through StretchBlt. Run fills with the
 * brush, copies whole rows, walks precomputed spans pixel by pixel, or maps device pixels back
 * through the world transform. Target does the drawing and SourceToTarget translates raw values
 * into the destination's format. The source is prepared before Run starts, so a copy within one
 * surface reads the pixels from before the blit.
 */
#include "platform/gdi/BlitCalls.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/gdi/BitmapCalls.h"
#include "platform/gdi/GdiPen.h"
#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/dib/DibRle.h"
#include "platform/gdi/raster/BrushPainter.h"
#include "platform/gdi/raster/PixelWriter.h"

namespace {

// ---- the surface written ---------------------------------------------------

// Reads a DC's surface and writes it through the one pixel road (bounds and
// clip; the binary raster operation does not apply to blits).
class Target {
 public:
  // On a DC that cannot be drawn on, pixels_ stays empty. Callers must test CanDraw first, because
  // Layout, Raw and Row dereference it unchecked.
  explicit Target(KxDeviceContext& dc) : writer_(dc, R2_COPYPEN) {
    KxGdiBitmap* surface = dc.Surface();
    if (surface == nullptr || !writer_.CanDraw()) return;
    pixels_ = KxBitmapPixels(*surface);
    monoDevice_ = IsMonoDevice(*surface);
    clip_ = dc.ClipRows();
  }

  bool CanDraw() const { return pixels_.has_value(); }
  KxPixelWriter& Writer() { return writer_; }
  const RECT& Limit() const { return writer_.Limit(); }
  const KxDibLayout& Layout() const { return pixels_->Layout(); }
  bool MonoDevice() const { return monoDevice_; }
  DWORD Raw(LONG x, LONG y) const { return pixels_->Raw(x, y); }
  BYTE* Row(LONG y) const { return pixels_->Row(y); }
  // Remembers the raw value found for a colour, since a blit tends to ask for the same few colours
  // many times.
  DWORD RawOf(COLORREF colour) {
    auto [it, added] = nearest_.try_emplace(colour, 0);
    if (added) it->second = writer_.RawOf(colour);
    return it->second;
  }
  // Right and bottom edges are exclusive, and a null clip_ means there is no region to test.
  bool Inside(LONG x, LONG y) const {
    const RECT& limit = writer_.Limit();
    if (x < limit.left || x >= limit.right || y < limit.top || y >= limit.bottom) return false;
    return clip_ == nullptr || clip_->Contains(x, y);
  }
  void Plot(LONG x, LONG y, DWORD raw) { writer_.Plot(x, y, raw); }

  // A 1-bit DIB section does not count, since its own colour table says what its bits mean. A
  // 1-bit bitmap that is not a KxBitmapObject does count.
  static bool IsMonoDevice(const KxGdiBitmap& bitmap) {
    const auto* object = dynamic_cast<const KxBitmapObject*>(&bitmap);
    return bitmap.layout && bitmap.layout->bitCount == 1 && (object == nullptr || !object->dibSection);
  }

 private:
  KxPixelWriter writer_;
  std::optional<KxDibPixels> pixels_;
  const KxClipRows* clip_ = nullptr;
  bool monoDevice_ = false;
  std::unordered_map<COLORREF, DWORD> nearest_;
};

// ---- the pixels read -------------------------------------------------------

// A source image with y = 0 its top row, read as raw values at its own depth.
struct Source {
  KxDibLayout layout;
  // Points into owned when that is filled, otherwise at pixels belonging to someone else, which
  // must stay alive during the blit. Moving a Source keeps the pointer valid because the vector's
  // buffer moves along; a copy would still point into the original.
  const BYTE* bits = nullptr;
  std::vector<BYTE> owned;  // a copy, when the source is the surface written or was decoded
  bool monoDevice = false;
  COLORREF background = 0;  // the source DC's background colour

  DWORD Raw(LONG x, LONG y) const { return KxDibPixels(layout, const_cast<BYTE*>(bits)).Raw(x, y); }
};

// With these masks a raw value reads 0xRRGGBB at both depths, so pure red is 0xFF0000 in either
// and needs no conversion between 24 and 32 bits.
bool DirectRgb(const KxDibLayout& layout) {
  return (layout.bitCount == 24 || layout.bitCount == 32) && layout.redMask == 0xFF0000 && layout.greenMask == 0xFF00 &&
         layout.blueMask == 0xFF;
}

// Whether a raw value means the same colour in both layouts.
bool SameValues(const KxDibLayout& a, const KxDibLayout& b) {
  if (DirectRgb(a) && DirectRgb(b)) return true;
  if (a.bitCount != b.bitCount) return false;
  // A palette value is an index, so the tables must agree entry by entry, order included.
  if (a.bitCount <= 8) return a.colours == b.colours;
  return a.redMask == b.redMask && a.greenMask == b.greenMask && a.blueMask == b.blueMask;
}

// The destination value of every source value: a monochrome device bitmap's
// bits take the destination's colours, a monochrome device destination takes
// 1 for the source's background colour.
class SourceToTarget {
 public:
  // Keeps references to the source and the target, so both must outlive it. The text and
  // background colours come from the destination DC's state.
  SourceToTarget(const Source& source, const KxDcState& target, Target& out) : source_(source), out_(out) {
    fromMono_ = source.monoDevice;
    // When both sides are monochrome device bitmaps, the fromMono_ rule applies and this one does
    // not.
    toMono_ = out.MonoDevice() && !source.monoDevice;
    if (fromMono_) {
      // Bit 0 becomes the text colour and bit 1 the background colour.
      mono_[0] = out.RawOf(target.textColor);
      mono_[1] = out.RawOf(target.bkColor);
    }
    // Passing values through is ruled out where a monochrome rule applies, even if the two formats
    // match.
    same_ = !fromMono_ && !toMono_ && SameValues(source.layout, out.Layout());
  }

  // True when every value passes unchanged.
  bool Same() const { return same_; }

  DWORD operator()(DWORD raw) {
    if (same_) return raw;
    if (fromMono_) return mono_[raw & 1];
    // A distinct source value is converted once and then taken from the cache.
    auto [it, added] = cache_.try_emplace(raw, 0);
    if (added) {
      // The layout alone turns a value into a colour, so no pixel address is needed.
      const COLORREF colour = KxDibPixels(source_.layout, nullptr).ColourOfRaw(raw);
      // The background must match exactly: with a white background, white gives 1 and even a
      // nearly white pixel gives 0.
      it->second = toMono_ ? (colour == source_.background ? 1u : 0u) : out_.RawOf(colour);
    }
    return it->second;
  }

 private:
  const Source& source_;
  Target& out_;
  bool fromMono_ = false;
  bool toMono_ = false;
  bool same_ = false;
  DWORD mono_[2] = {0, 0};
  std::unordered_map<DWORD, DWORD> cache_;
};

std::optional<Source> SourceOfDc(KxDeviceContext& dc, const KxDeviceContext& target) {
  KxGdiBitmap* surface = dc.Surface();
  if (surface == nullptr || !surface->layout || surface->bits == nullptr) return std::nullopt;
  Source source;
  source.layout = *surface->layout;
  source.monoDevice = Target::IsMonoDevice(*surface);
  source.background = dc.state.bkColor;
  // Compares surfaces rather than DCs, because the surface is what the blit overwrites.
  if (surface == target.Surface()) {
    // Overlapping copies within one surface read the pixels as they were.
    source.owned.assign(surface->bits, surface->bits + surface->layout->imageBytes);
    source.bits = source.owned.data();
  } else {
    source.bits = surface->bits;
  }
  return source;
}

// A packed DIB's pixels, decoded when compressed.
std::optional<Source> SourceOfDib(HDC dc, const void* bits, const BITMAPINFO* info, UINT usage, LONG storedRows) {
  if (bits == nullptr) return std::nullopt;
  auto layout = KxDibLayoutFor(dc, info, usage);
  if (!layout) return std::nullopt;
  Source source;
  if (layout->compression == BI_RLE8 || layout->compression == BI_RLE4) {
    // The stated image size serves as the stream's length, as in SetDIBits.
    auto plain = KxRleDecodedLayout(*layout, layout->imageBytes);
    if (!plain) return std::nullopt;
    source.owned.assign(plain->imageBytes, 0);
    KxDibPixels out(*plain, source.owned.data());
    if (!KxDecodeRle({static_cast<const BYTE*>(bits), layout->imageBytes}, layout->bitCount, out)) return std::nullopt;
    source.layout = std::move(*plain);
    source.bits = source.owned.data();
    return source;
  }
  source.layout = std::move(*layout);
  source.layout.height = std::min(source.layout.height, storedRows);
  // Uncompressed bits stay the caller's and owned stays empty; SetDIBitsToDevice tells the two
  // cases apart by that.
  source.bits = static_cast<const BYTE*>(bits);
  return source;
}

// ---- where each destination pixel reads ------------------------------------

struct Rect {
  LONG x, y, width, height;  // width and height may be negative: mirrored
};

// The source columns (or rows) destination column i merges: [first, last).
struct Span {
  LONG first, last;
};

// For destination column i of `count` mapping onto `sourceCount` source
// columns: the one its centre lands on, or all the columns it covers when
// shrinking with merging.
std::vector<Span> Spans(LONG count, LONG sourceCount, bool mirrored, bool merge) {
  std::vector<Span> spans(static_cast<size_t>(count));
  for (LONG i = 0; i < count; ++i) {
    // The centre of column i is (i + 0.5) * sourceCount / count, doubled to stay in integers and
    // computed in 64 bits against overflow. Shrinking 4 columns to 2 picks columns 1 and 3;
    // enlarging 2 to 4 picks 0, 0, 1, 1.
    const LONGLONG centre = (2LL * i + 1) * sourceCount / (2LL * count);
    LONG first = static_cast<LONG>(centre), last = first + 1;
    if (merge && sourceCount > count) {
      // Neighbouring spans meet without gaps: 4 columns shrunk to 2 merge as [0, 2) and [2, 4).
      first = static_cast<LONG>(LONGLONG{i} * sourceCount / count);
      last = std::max(first + 1, static_cast<LONG>((LONGLONG{i} + 1) * sourceCount / count));
    }
    // Reflects the half-open span, so its ends swap roles: of 4 columns, [0, 1) becomes [3, 4).
    if (mirrored) {
      const LONG f = sourceCount - last, l = sourceCount - first;
      first = f;
      last = l;
    }
    spans[static_cast<size_t>(i)] = {first, last};
  }
  return spans;
}

// The brush's value where a raster operation mixes it with other pixels;
// PATCOPY alone paints hatches and patterns, through the brush painter.
DWORD PatternValue(const KxDeviceContext& dc, Target& out) {
  const auto* brush = KxFindGdiObject<KxGdiBrush>(dc.state.brush);
  return brush == nullptr ? 0 : out.RawOf(brush->paint.colour);
}

// One blit: destination rectangle in logical units, source rectangle in the
// source's pixels (y from its top), the raster operation.
struct Blit {
  Rect destination;
  Rect sourceRect;
  DWORD rop;
};

// An unscaled copy between equal formats, whole rows at a time, when no
// pixel of it needs a clip test of its own; false to take the pixel road.
bool CopyRows(Target& out, const Source& source, LONG left, LONG top, LONG sourceLeft, LONG sourceTop, LONG width,
              LONG height) {
  // The part inside both the destination's limit and the source.
  const RECT& limit = out.Limit();
  // left - sourceLeft is where source column 0 lands. With left 10 and sourceLeft -3 that is 13,
  // so the three columns before the source's edge are left untouched.
  const LONG x0 = std::max({left, limit.left, left - sourceLeft});
  const LONG y0 = std::max({top, limit.top, top - sourceTop});
  const LONG x1 = std::min({left + width, limit.right, left - sourceLeft + source.layout.width});
  const LONG y1 = std::min({top + height, limit.bottom, top - sourceTop + source.layout.height});
  // Nothing visible counts as done, so the caller does not go on to the pixel road.
  if (x0 >= x1 || y0 >= y1) return true;
  // Tested before the first write, so the pixel road takes over with the destination unchanged.
  if (!out.Writer().Writable(RECT{x0, y0, x1, y1})) return false;
  // Works in whole bytes, which is why Run comes here just for depths of 8 bits and more.
  const size_t bytes = source.layout.bitCount / 8;
  const KxDibPixels from(source.layout, const_cast<BYTE*>(source.bits));
  // Rows are looked up one at a time because the two layouts may differ in stride and row order.
  for (LONG y = y0; y < y1; ++y)
    std::memmove(out.Row(y) + static_cast<size_t>(x0) * bytes,
                 from.Row(y - top + sourceTop) + static_cast<size_t>(x0 - left + sourceLeft) * bytes,
                 static_cast<size_t>(x1 - x0) * bytes);
  return true;
}

// Combines raw source values before conversion: 0xFF0000 and 0x0000FF give 0xFF00FF with OR, which
// favours white, and 0 with AND, which favours black.
DWORD Merge(DWORD a, DWORD b, int mode) { return mode == WHITEONBLACK ? a | b : a & b; }

// Carries out one blit. False means it could not be done: no drawable surface, a source the
// operation needs but did not get, or no brush for PATCOPY. Having nothing to draw is success.
bool Run(KxDeviceContext& dc, const Blit& blit, const Source* source) {
  Target out(dc);
  if (!out.CanDraw()) return false;
  const bool usesSource = KxRopUsesSource(blit.rop);
  const bool usesPattern = KxRopUsesPattern(blit.rop);
  const bool usesDestination = KxRopUsesDestination(blit.rop);
  if (usesSource && source == nullptr) return false;
  const LONG width = std::abs(blit.destination.width), height = std::abs(blit.destination.height);
  const LONG sourceWidth = std::abs(blit.sourceRect.width), sourceHeight = std::abs(blit.sourceRect.height);
  // The source's size matters just when the operation reads it, so a pattern fill may come with an
  // empty source rectangle.
  if (width == 0 || height == 0 || (usesSource && (sourceWidth == 0 || sourceHeight == 0))) return true;

  const DWORD pattern = usesPattern ? PatternValue(dc, out) : 0;
  // Optional because the converter cannot be built without a source.
  std::optional<SourceToTarget> convert;
  if (usesSource) convert.emplace(*source, dc.state, out);
  const int mode = dc.state.stretchMode;
  // Other stretch modes take the single source pixel under each centre.
  const bool merge = mode == BLACKONWHITE || mode == WHITEONBLACK;

  // Normalised rectangles: mirroring is where the signs of the sizes differ.
  const LONG left = blit.destination.width < 0 ? blit.destination.x + blit.destination.width : blit.destination.x;
  // A negative size extends backwards from the given edge: y 20 with height -5 covers rows 15 to
  // 19, so top is 15.
  const LONG top = blit.destination.height < 0 ? blit.destination.y + blit.destination.height : blit.destination.y;
  const LONG sourceLeft = blit.sourceRect.width < 0 ? blit.sourceRect.x + blit.sourceRect.width : blit.sourceRect.x;
  const LONG sourceTop = blit.sourceRect.height < 0 ? blit.sourceRect.y + blit.sourceRect.height : blit.sourceRect.y;
  const bool mirrorX = (blit.destination.width < 0) != (blit.sourceRect.width < 0);
  const bool mirrorY = (blit.destination.height < 0) != (blit.sourceRect.height < 0);

  // Merges the pixels of the span that lie inside the source and skips the rest. False means none
  // did, which tells put to leave the destination pixel alone.
  auto sourceValue = [&](const Span& columns, const Span& rows, DWORD& raw) {
    bool any = false;
    for (LONG sy = rows.first; sy < rows.last; ++sy) {
      const LONG y = sourceTop + sy;
      if (y < 0 || y >= source->layout.height) continue;
      for (LONG sx = columns.first; sx < columns.last; ++sx) {
        const LONG x = sourceLeft + sx;
        if (x < 0 || x >= source->layout.width) continue;
        const DWORD value = source->Raw(x, y);
        // The first value is taken as it is; starting from 0 would turn an AND merge into 0
        // throughout.
        raw = any ? Merge(raw, value, mode) : value;
        any = true;
      }
    }
    return any;
  };
  auto put = [&](LONG x, LONG y, const Span& columns, const Span& rows) {
    // Tested first, so clipped pixels cost no source reads and the destination is read inside its
    // bounds.
    if (!out.Inside(x, y)) return;
    DWORD s = 0;
    if (usesSource) {
      if (!sourceValue(columns, rows, s)) return;  // nothing there to copy
      // Converted after merging, because the merge works on values of the source's format.
      s = (*convert)(s);
    }
    const DWORD p = pattern;
    const DWORD d = usesDestination ? out.Raw(x, y) : 0;
    // The operation combines bits, so pattern, source and destination must all be raw values of
    // the destination's format by now.
    out.Plot(x, y, KxApplyRop3(blit.rop, p, s, d));
  };

  // Without a source the rectangle maps onto itself, so the same loops serve pattern and
  // destination operations.
  const LONG mapWidth = usesSource ? sourceWidth : width, mapHeight = usesSource ? sourceHeight : height;
  const XFORM& m = dc.state.world;
  // The world transform counts in GM_ADVANCED alone; an identity transform takes this faster road
  // too.
  if (dc.state.graphicsMode != GM_ADVANCED || KxIsIdentity(m)) {
    if (blit.rop == PATCOPY) {
      const auto* brush = KxFindGdiObject<KxGdiBrush>(dc.state.brush);
      if (brush == nullptr) return false;
      const KxBrushPainter painter(brush->paint, dc.state, out.Writer());
      for (LONG j = 0; j < height; ++j) painter.Span(out.Writer(), top + j, left, left + width);
      return true;
    }
    // Same() is not enough for a row copy: 24 and 32 bits can share values but differ in bytes per
    // pixel, so the depths are compared as well. If CopyRows declines, the loops below do the
    // work.
    if (blit.rop == SRCCOPY && width == sourceWidth && height == sourceHeight && !mirrorX && !mirrorY &&
        convert->Same() && source->layout.bitCount == out.Layout().bitCount && out.Layout().bitCount >= 8 &&
        CopyRows(out, *source, left, top, sourceLeft, sourceTop, width, height))
      return true;
    // Worked out once per axis, so the loops look the mapping up instead of dividing for each
    // pixel.
    const auto columns = Spans(width, mapWidth, mirrorX, merge);
    const auto rows = Spans(height, mapHeight, mirrorY, merge);
    const RECT& limit = out.Limit();
    // Skips what lies outside the limit without visiting it: with top -5 and limit.top 0 the rows
    // start at j = 5.
    for (LONG j = std::max(0L, static_cast<long>(limit.top - top)); j < height && top + j < limit.bottom; ++j)
      for (LONG i = std::max(0L, static_cast<long>(limit.left - left)); i < width && left + i < limit.right; ++i)
        put(left + i, top + j, columns[static_cast<size_t>(i)], rows[static_cast<size_t>(j)]);
    return true;
  }

  // Rotated or scaled: map each device pixel centre back into the rectangle.
  const double det = double(m.eM11) * m.eM22 - double(m.eM12) * m.eM21;
  // Such a transform flattens the rectangle to a line or a point, so there is nothing to draw;
  // this also guards the divisions by det below.
  if (det == 0.0) return true;
  // Collects the bounding box of the four transformed corners, so the loop visits just the device
  // pixels that could be hit.
  double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
  for (const auto& [cx, cy] :
       {std::pair{left, top}, {left + width, top}, {left, top + height}, {left + width, top + height}}) {
    const double dx = cx * double(m.eM11) + cy * double(m.eM21) + m.eDx;
    const double dy = cx * double(m.eM12) + cy * double(m.eM22) + m.eDy;
    minX = std::min(minX, dx), maxX = std::max(maxX, dx), minY = std::min(minY, dy), maxY = std::max(maxY, dy);
  }
  const RECT& limit = out.Limit();
  // Clamped while still a double, because converting one beyond the range of LONG is undefined.
  const LONG x0 = std::max<LONG>(limit.left, static_cast<LONG>(std::max(-1e9, std::floor(minX))));
  const LONG x1 = std::min<LONG>(limit.right, static_cast<LONG>(std::min(1e9, std::ceil(maxX))));
  const LONG y0 = std::max<LONG>(limit.top, static_cast<LONG>(std::max(-1e9, std::floor(minY))));
  const LONG y1 = std::min<LONG>(limit.bottom, static_cast<LONG>(std::min(1e9, std::ceil(maxY))));
  for (LONG py = y0; py < y1; ++py) {
    for (LONG px = x0; px < x1; ++px) {
      // Applies the inverse of the transform to the pixel's centre. With a plain scale of 2 and no
      // offset, px 3 gives dx 3.5 and lx 1.75.
      const double dx = px + 0.5 - m.eDx, dy = py + 0.5 - m.eDy;
      const double lx = (dx * m.eM22 - dy * m.eM21) / det;
      const double ly = (dy * m.eM11 - dx * m.eM12) / det;
      // Position as a fraction of the rectangle, with the far edges excluded. For left 0 and width
      // 10, lx 1.75 gives u 0.175, which selects column 1 of a 10-column source.
      const double u = (lx - left) / width, v = (ly - top) / height;
      if (u < 0.0 || u >= 1.0 || v < 0.0 || v >= 1.0) continue;
      // Rounding can lift a u just below 1 to mapWidth itself; the minimum keeps the index on the
      // last column.
      LONG sx = std::min(mapWidth - 1, static_cast<LONG>(u * mapWidth));
      LONG sy = std::min(mapHeight - 1, static_cast<LONG>(v * mapHeight));
      if (mirrorX) sx = mapWidth - 1 - sx;
      if (mirrorY) sy = mapHeight - 1 - sy;
      // One-pixel spans: this road never merges, whatever the stretch mode.
      put(px, py, Span{sx, sx + 1}, Span{sy, sy + 1});
    }
  }
  return true;
}

// Maps a logical point to the surface; outside GM_ADVANCED the two coincide.
POINT DevicePoint(const KxDeviceContext& dc, LONG x, LONG y) {
  if (dc.state.graphicsMode != GM_ADVANCED) return POINT{x, y};
  return KxToDevice(dc.state.world, POINT{x, y});
}

// The top row of a DIB's rectangle whose y is counted from the bottom row.
LONG TopOf(bool topDown, LONG fullHeight, LONG y, LONG height) { return topDown ? y : fullHeight - y - height; }

}  // namespace

COLORREF GetPixel(HDC dc, int x, int y) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return CLR_INVALID;
  Target target(*context);
  if (!target.CanDraw()) return CLR_INVALID;
  const POINT p = DevicePoint(*context, x, y);
  // A point outside the clip region is as unreadable as one outside the surface.
  if (!target.Inside(p.x, p.y)) return CLR_INVALID;
  const KxDibPixels pixels(target.Layout(), context->Surface()->bits);
  return pixels.Colour(p.x, p.y);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF colour) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  Target target(*context);
  if (!target.CanDraw()) return FALSE;
  const POINT p = DevicePoint(*context, x, y);
  const RECT& limit = target.Limit();
  // The result depends on the writer's limit alone. The clip region is left to Plot and is not
  // consulted for the return value.
  if (p.x < limit.left || p.x >= limit.right || p.y < limit.top || p.y >= limit.bottom) return FALSE;
  target.Plot(p.x, p.y, target.RawOf(colour));
  return TRUE;
}

BOOL StretchBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, int sourceWidth,
                int sourceHeight, DWORD rop) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return FALSE;
  std::optional<Source> pixels;
  // The source DC is looked up just for operations that read it, so PatBlt can pass null. Source
  // coordinates are taken as source pixels, without that DC's transform.
  if (KxRopUsesSource(rop)) {
    KxDeviceContext* from = KxFindDc(source);
    if (from == nullptr) return FALSE;
    pixels = SourceOfDc(*from, *context);
    if (!pixels) return FALSE;
  }
  const Blit blit{{x, y, width, height}, {sourceX, sourceY, sourceWidth, sourceHeight}, rop};
  return Run(*context, blit, pixels ? &*pixels : nullptr) ? TRUE : FALSE;
}

BOOL BitBlt(HDC dc, int x, int y, int width, int height, HDC source, int sourceX, int sourceY, DWORD rop) {
  // Equal sizes on both sides mean no scaling, and a negative size flips both rectangles, so
  // nothing is mirrored.
  return StretchBlt(dc, x, y, width, height, source, sourceX, sourceY, width, height, rop);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  // Refused here because there is no source DC to read from.
  if (KxRopUsesSource(rop)) return FALSE;
  return StretchBlt(dc, x, y, width, height, nullptr, 0, 0, width, height, rop);
}

int StretchDIBits(HDC dc, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                  int sourceHeight, const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr) return 0;
  auto source = SourceOfDib(dc, bits, info, usage, INT32_MAX);
  if (!source) return 0;
  // A negative height mirrors the rows [sourceY + sourceHeight, sourceY).
  const LONG rows = std::abs(sourceHeight);
  // In a bottom-up DIB of 100 rows, sourceY 10 with height 20 starts at top row 100 - 10 - 20 =
  // 70. sourceY 30 with height -20 has the same bottom 10 and top 70; it is passed on as y 90 with
  // height -20, which Run reads as the same rows, mirrored.
  const LONG bottom = sourceHeight < 0 ? sourceY + sourceHeight : sourceY;
  const LONG top = TopOf(source->layout.topDown, source->layout.height, bottom, rows);
  const Rect from =
      sourceHeight < 0 ? Rect{sourceX, top + rows, sourceWidth, -rows} : Rect{sourceX, top, sourceWidth, rows};
  const Blit blit{{x, y, width, height}, from, rop};
  // Success reports the height of the whole DIB, not the number of rows drawn.
  return Run(*context, blit, &*source) ? source->layout.height : 0;
}

int SetDIBitsToDevice(HDC dc, int x, int y, DWORD width, DWORD height, int sourceX, int sourceY, UINT startScan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  KxDeviceContext* context = KxFindDc(dc);
  // Larger sizes would not fit the signed LONG they are converted to below.
  if (context == nullptr || width > INT32_MAX || height > INT32_MAX || lines == 0) return 0;
  auto source = SourceOfDib(dc, bits, info, usage, INT32_MAX);
  if (!source) return 0;
  const LONG full = source->layout.height;
  // The block holds scan lines [startScan, startScan + lines) of a bottom-up
  // DIB (counted from the top of a top-down one).
  if (startScan >= static_cast<UINT>(full)) return 0;
  // A block reaching past the DIB's end is cut short: of 100 rows, startScan 90 with 20 lines
  // holds 10.
  const LONG held = static_cast<LONG>(std::min<UINT>(lines, static_cast<UINT>(full) - startScan));
  // A decoded picture has its full set of rows, so the block adjustment below must not be applied
  // to it.
  const bool compressed = !source->owned.empty();
  LONG firstHeldTop = 0;  // the held block's first row, in rows from the DIB's top
  if (!compressed) {
    // The bits begin with the block, so the layout shrinks to the held rows to address them
    // correctly.
    source->layout.height = held;
    // Bottom-up with 100 rows, startScan 20 and 10 held rows, the block's top row is 100 - 20 - 10
    // = 70.
    firstHeldTop = source->layout.topDown ? static_cast<LONG>(startScan) : full - static_cast<LONG>(startScan) - held;
  }
  const LONG h = static_cast<LONG>(height);
  // Uses the full height, since sourceY refers to the whole DIB, then shifts into the block. In
  // that example sourceY 0 and height 100 give top -70; Run skips the source rows outside the
  // block and leaves their destination pixels alone.
  const LONG top = TopOf(source->layout.topDown, full, sourceY, h) - firstHeldTop;
  // Only the transform's translation moves an unstretched copy.
  const POINT origin = DevicePoint(*context, x, y);
  // The origin is already in device units, so Run must not apply the transform a second time. The
  // mode is put back right after the call.
  const int savedMode = context->state.graphicsMode;
  context->state.graphicsMode = GM_COMPATIBLE;
  const Blit blit{
      {origin.x, origin.y, static_cast<LONG>(width), h}, {sourceX, top, static_cast<LONG>(width), h}, SRCCOPY};
  const bool done = Run(*context, blit, &*source);
  context->state.graphicsMode = savedMode;
  return done ? held : 0;
}
