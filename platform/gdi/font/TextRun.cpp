/*
 * Lays out a string as glyphs with whole-pixel advances, then places that run on a device context.
 * Placement works in baseline coordinates, u along the text and v above it, and a frame of origin
 * and matrix turns them into device points, so glyphs, background cell and decoration lines all
 * rotate and scale together. With a path open, the shapes are recorded as outlines; otherwise the
 * cell is filled first, then glyph pixels are plotted, then the lines are drawn. Either way the
 * caller gets the same pen movement back.
 */
#include "platform/gdi/font/TextRun.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PathRecording.h"
#include "platform/gdi/TransformCalls.h"
#include "platform/gdi/font/FontTypes.h"
#include "platform/gdi/font/GdiFont.h"
#include "platform/gdi/path/PathRecord.h"
#include "platform/gdi/raster/PixelWriter.h"
#include "platform/gdi/raster/ScanFill.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// How glyphs and baseline offsets (y up, pixels) map onto device offsets:
// the escapement's rotation, then the world transform's linear part when
// the DC is in advanced mode (text in compatible mode only moves with it).
KxGlyphMatrix GlyphMatrixOf(const KxDeviceContext& dc, const LOGFONTW& f) {
  // lfEscapement is in tenths of a degree: 450 becomes pi / 4.
  const double a = f.lfEscapement / 10.0 * kPi / 180.0;
  const KxGlyphMatrix r{std::cos(a), -std::sin(a), std::sin(a), std::cos(a)};
  if (dc.state.graphicsMode != GM_ADVANCED || KxIsIdentity(dc.state.world)) return r;
  const XFORM& w = dc.state.world;
  // The world matrix in y-up terms: both axes' y flipped.
  const KxGlyphMatrix m{w.eM11, -w.eM21, -w.eM12, w.eM22};
  // The product world * rotation, so the rotation acts on a glyph first. Swapping the factors
  // would change the result under a world transform that stretches one axis.
  return KxGlyphMatrix{m.xx * r.xx + m.xy * r.yx, m.xx * r.xy + m.xy * r.yy, m.yx * r.xx + m.yy * r.yx,
                       m.yx * r.xy + m.yy * r.yy};
}

struct Frame {
  KxPointF origin;  // device, the baseline's start
  KxGlyphMatrix m;
  // The device point at (u, v) pixels along and above the baseline.
  KxPointF At(double u, double v) const {
    // v grows upwards and device y downwards, hence the subtraction: with an identity matrix and
    // origin (10, 100), At(5, 12) is (15, 88).
    return KxPointF{origin.x + m.xx * u + m.xy * v, origin.y - (m.yx * u + m.yy * v)};
  }
};

std::vector<KxSpan> QuadSpans(const Frame& frame, double u0, double v0, double u1, double v1, const RECT& limit) {
  const KxPointF corners[] = {frame.At(u0, v0), frame.At(u1, v0), frame.At(u1, v1), frame.At(u0, v1)};
  // Pixel centres are sampled at (x + 0.5, y + 0.5): shift by half a pixel.
  KxVertex vertices[4];
  for (int i = 0; i < 4; ++i) vertices[i] = KxVertex{corners[i].x - 0.5, corners[i].y - 0.5};
  const INT count = 4;
  return KxScanPolygons(vertices, std::span<const INT>(&count, 1), true, limit);
}

// Corners are rounded to whole points here, since a path record holds no fractions; QuadSpans
// keeps them exact for filling.
void RecordQuad(KxPathRecord& path, const Frame& frame, double u0, double v0, double u1, double v1) {
  auto point = [](KxPointF p) {
    return POINT{static_cast<LONG>(std::lround(p.x)), static_cast<LONG>(std::lround(p.y))};
  };
  path.MoveTo(point(frame.At(u0, v0)));
  path.LineTo(point(frame.At(u1, v0)));
  path.LineTo(point(frame.At(u1, v1)));
  path.LineTo(point(frame.At(u0, v1)));
  path.CloseFigure();
}

// The outline has already been through the glyph matrix, so it is only moved to the pen and has
// its y flipped.
void RecordOutline(KxPathRecord& path, KxPointF pen, const KxGlyphOutline& outline) {
  auto point = [&](KxOutlinePoint p) {
    return POINT{static_cast<LONG>(std::lround(pen.x + p.x)), static_cast<LONG>(std::lround(pen.y - p.y))};
  };
  for (const KxOutlineContour& contour : outline) {
    path.MoveTo(point(contour.start));
    // Keeps the unrounded end of the last segment, so that rounding doesn't build up in the
    // control points derived from it.
    KxOutlinePoint at = contour.start;
    for (const KxOutlineSegment& s : contour.segments) {
      if (s.order == 1) {
        path.LineTo(point(s.points[0]));
        at = s.points[0];
        continue;
      }
      KxOutlinePoint c1 = s.points[0], c2 = s.points[1], end = s.points[2];
      if (s.order == 2) {  // the quadratic as the cubic it equals
        end = s.points[1];
        // Each cubic control point lies two thirds of the way from an end to the quadratic's one.
        // From (0, 0) by (3, 6) to (6, 0), they are (2, 4) and (4, 4).
        c1 = {at.x + 2.0 / 3.0 * (s.points[0].x - at.x), at.y + 2.0 / 3.0 * (s.points[0].y - at.y)};
        c2 = {end.x + 2.0 / 3.0 * (s.points[0].x - end.x), end.y + 2.0 / 3.0 * (s.points[0].y - end.y)};
      }
      path.BezierTo(point(c1), point(c2), point(end));
      at = end;
    }
    path.CloseFigure();
  }
}

// The lines the font's underline and strike-out draw, as (v top, thickness).
std::vector<std::pair<LONG, LONG>> Decorations(const LOGFONTW& f, const KxFaceMetrics& m) {
  std::vector<std::pair<LONG, LONG>> lines;
  if (f.lfUnderline != 0) lines.emplace_back(m.underlinePosition, m.underlineSize);
  if (f.lfStrikeOut != 0) lines.emplace_back(m.strikeoutPosition, m.strikeoutSize);
  return lines;
}

}  // namespace

KxTextRun::KxTextRun(KxFontFace& face, std::u16string_view text, const INT* dx) {
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t at = i;
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // A surrogate pair becomes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. An unpaired surrogate goes to GlyphOf as it is.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    const unsigned glyph = face.GlyphOf(c);
    // dx has an entry for each UTF-16 unit, so a pair's single glyph takes both: entries 5 and 6
    // give an advance of 11.
    const LONG advance = dx == nullptr ? face.Advance(glyph) : dx[at] + (i != at ? dx[i] : 0);
    glyphs_.push_back(glyph);
    advances_.push_back(advance);
    width_ += advance;
  }
}

POINT KxPutTextRun(KxDeviceContext& dc, KxGdiFont& font, const KxTextRun& run, const KxTextPlacement& place) {
  KxFontFace* face = font.Face();
  // Without a face nothing is drawn and the current position stays put.
  if (face == nullptr) return POINT{0, 0};
  const KxFaceMetrics& metrics = face->Metrics();
  const LOGFONTW& f = font.logFont;
  const KxGlyphMatrix m = GlyphMatrixOf(dc, f);

  // Where the baseline starts: the reference moved by the alignment.
  const UINT horizontal = place.align & TA_CENTER;
  const UINT vertical = place.align & TA_BASELINE;
  const double shiftU = horizontal == TA_RIGHT ? run.Width() : horizontal == TA_CENTER ? run.Width() / 2.0 : 0.0;
  // With ascent 12, descent 3 and a reference at y 100, unrotated text has its baseline at 112 for
  // TA_TOP, 97 for TA_BOTTOM and 100 for TA_BASELINE.
  const double shiftV = vertical == TA_BASELINE ? 0.0 : vertical == TA_BOTTOM ? -metrics.descent : metrics.ascent;
  const KxPointF reference = KxToDeviceF(dc.state.world, place.reference.x, place.reference.y);
  Frame frame{reference, m};
  frame.origin = frame.At(-shiftU, -shiftV);

  const double a = f.lfEscapement / 10.0 * kPi / 180.0;
  // Right-aligned text continues from its left end and centred text leaves the position alone. The
  // offset is logical, so only the escapement turns it, not the world transform: width 40 at 900
  // gives (0, -40).
  const double step = horizontal == TA_RIGHT ? -run.Width() : horizontal == TA_CENTER ? 0.0 : run.Width();
  const POINT moved{static_cast<LONG>(std::lround(step * std::cos(a))),
                    static_cast<LONG>(std::lround(-step * std::sin(a)))};

  // An open path collects the text in place of drawing it, so this returns before any pixel is
  // written.
  if (KxRecordingPath(dc)) {
    LONG u = 0;
    for (size_t i = 0; i < run.Glyphs().size(); ++i) {
      if (auto outline = face->Outline(run.Glyphs()[i], m)) RecordOutline(*dc.path, frame.At(u, 0), *outline);
      u += run.Advances()[i];
    }
    for (const auto& [top, size] : Decorations(f, metrics))
      RecordQuad(*dc.path, frame, 0, top, run.Width(), top - size);
    return moved;
  }

  KxPixelWriter writer(dc);
  if (!writer.CanDraw()) return moved;
  RECT limit = writer.Limit();
  if (place.clip != nullptr) {
    const POINT a0 = KxToDevice(dc.state.world, POINT{place.clip->left, place.clip->top});
    const POINT a1 = KxToDevice(dc.state.world, POINT{place.clip->right, place.clip->bottom});
    // A world transform that mirrors an axis swaps the corners; taking the minimum and maximum
    // restores their order before the intersection.
    limit.left = std::max(limit.left, std::min(a0.x, a1.x));
    limit.top = std::max(limit.top, std::min(a0.y, a1.y));
    limit.right = std::min(limit.right, std::max(a0.x, a1.x));
    limit.bottom = std::min(limit.bottom, std::max(a0.y, a1.y));
    if (limit.left >= limit.right || limit.top >= limit.bottom) return moved;
  }
  // Must come before the glyphs, or the fill would cover them.
  if (place.opaqueCell) {
    const DWORD background = writer.RawOf(dc.state.bkColor);
    for (const KxSpan& s : QuadSpans(frame, 0, metrics.ascent, run.Width(), -metrics.descent, limit))
      writer.Span(s.y, s.x0, s.x1, background);
  }
  const DWORD ink = writer.RawOf(dc.state.textColor);
  LONG u = 0;
  for (size_t i = 0; i < run.Glyphs().size(); ++i) {
    const KxPointF pen = frame.At(u, 0);
    // Stepped before the bitmap is checked, so a glyph that can't be rendered still leaves its
    // space.
    u += run.Advances()[i];
    const std::optional<KxGlyphBitmap> bitmap = face->Render(run.Glyphs()[i], m);
    if (!bitmap) continue;
    // Each pen position is rounded afresh from the exact frame, so rounding errors don't add up
    // along slanted text.
    const LONG x0 = static_cast<LONG>(std::lround(pen.x)) + bitmap->left;
    const LONG y0 = static_cast<LONG>(std::lround(pen.y)) - bitmap->top;
    for (LONG row = 0; row < bitmap->rows; ++row) {
      const LONG y = y0 + row;
      if (y < limit.top || y >= limit.bottom) continue;
      const std::uint8_t* bits = bitmap->ink.data() + static_cast<size_t>(row) * static_cast<size_t>(bitmap->width);
      for (LONG col = 0; col < bitmap->width; ++col) {
        const LONG x = x0 + col;
        if (bits[col] != 0 && x >= limit.left && x < limit.right) writer.Plot(x, y, ink);
      }
    }
  }
  for (const auto& [top, size] : Decorations(f, metrics))
    for (const KxSpan& s : QuadSpans(frame, 0, top, run.Width(), top - size, limit)) writer.Span(s.y, s.x0, s.x1, ink);
  return moved;
}
