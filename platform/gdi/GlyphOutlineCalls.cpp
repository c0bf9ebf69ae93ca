/*
 * Answers a glyph's metrics, its outline, or both, from the face of the font selected in the DC.
 * The outline is built in full as a byte image, contour by contour, before its size is compared
 * with the caller's buffer, so a size query builds as much as the real call and a short buffer is
 * left untouched. Any metrics are written first and stay written when the outline part then fails.
 */
#include "platform/gdi/GlyphOutlineCalls.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/font/GdiFont.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

double ValueOf(FIXED f) { return f.value + f.fract / 65536.0; }

// Rounds to a 32-bit 16.16 number and splits it: 1.5 is 0x18000, so value 1 and fract 0x8000. The
// fraction counts upwards for negatives too: -0.25 gives value -1 and fract 0xC000, which is -1 +
// 0.75.
FIXED FixedOf(double v) {
  const auto raw = static_cast<std::int32_t>(std::lround(v * 65536.0));
  return FIXED{static_cast<WORD>(raw & 0xFFFF), static_cast<SHORT>(raw >> 16)};
}

POINTFX PointOf(KxOutlinePoint p) { return POINTFX{FixedOf(p.x), FixedOf(p.y)}; }

// Appends the platform's byte image of one contour. Lines and cubics in a
// row share one record; each quadratic is a record of its own, since in a
// longer one the points between would be read as implied on-curve points.
void AppendContour(std::vector<BYTE>& out, const KxOutlineContour& contour, bool bezier) {
  const size_t headerAt = out.size();
  out.resize(out.size() + sizeof(TTPOLYGONHEADER));
  WORD lastType = 0;
  // An offset, not a pointer, as growing out may move its bytes; it marks the record whose point
  // count is still rising.
  size_t curveAt = 0;
  KxOutlinePoint at = contour.start;
  auto addPoints = [&](WORD type, std::initializer_list<KxOutlinePoint> points) {
    if (type != lastType || type == TT_PRIM_QSPLINE) {
      curveAt = out.size();
      out.resize(out.size() + 4);
      const WORD header[2] = {type, 0};
      std::memcpy(out.data() + curveAt, header, 4);
      lastType = type;
    }
    for (KxOutlinePoint p : points) {
      const POINTFX fx = PointOf(p);
      const size_t pointAt = out.size();
      out.resize(out.size() + sizeof(POINTFX));
      std::memcpy(out.data() + pointAt, &fx, sizeof(fx));
      WORD cpfx = 0;
      std::memcpy(&cpfx, out.data() + curveAt + 2, 2);
      ++cpfx;
      std::memcpy(out.data() + curveAt + 2, &cpfx, 2);
    }
  };
  for (const KxOutlineSegment& s : contour.segments) {
    if (s.order == 1) {
      addPoints(TT_PRIM_LINE, {s.points[0]});
      at = s.points[0];
    } else if (s.order == 2 && !bezier) {
      addPoints(TT_PRIM_QSPLINE, {s.points[0], s.points[1]});
      at = s.points[1];
    } else if (s.order == 2) {
      // Raises the quadratic to the same curve as a cubic, whose controls lie two thirds of the
      // way from each end to c: from (0,0) through c (3,3) to (6,0) they are (2,2) and (4,2).
      const KxOutlinePoint c = s.points[0], end = s.points[1];
      addPoints(TT_PRIM_CSPLINE, {{at.x + 2.0 / 3.0 * (c.x - at.x), at.y + 2.0 / 3.0 * (c.y - at.y)},
                                  {end.x + 2.0 / 3.0 * (c.x - end.x), end.y + 2.0 / 3.0 * (c.y - end.y)},
                                  end});
      at = end;
    } else {
      // A cubic has no native record in a TrueType outline; both forms give it as one.
      addPoints(TT_PRIM_CSPLINE, {s.points[0], s.points[1], s.points[2]});
      at = s.points[2];
    }
  }
  // Written last, because its size field covers the header and the curves after it.
  const TTPOLYGONHEADER header{static_cast<DWORD>(out.size() - headerAt), TT_POLYGON_TYPE, PointOf(contour.start)};
  std::memcpy(out.data() + headerAt, &header, sizeof(header));
}

}  // namespace

DWORD GetGlyphOutlineW(HDC dc, UINT ch, UINT format, GLYPHMETRICS* metrics, DWORD bytes, LPVOID buffer,
                       const MAT2* matrix) {
  KxDeviceContext* context = KxFindDc(dc);
  if (context == nullptr || matrix == nullptr) return GDI_ERROR;
  const UINT kind = format & ~(GGO_GLYPH_INDEX | GGO_UNHINTED);
  if (kind != GGO_METRICS && kind != GGO_NATIVE && kind != GGO_BEZIER) return GDI_ERROR;
  KxGdiFont& font = KxSelectedFont(*context);
  KxFontFace* face = font.Face();
  if (face == nullptr) return GDI_ERROR;
  const unsigned glyph = (format & GGO_GLYPH_INDEX) != 0 ? ch : face->GlyphOf(ch);
  const KxGlyphMatrix m{ValueOf(matrix->eM11), ValueOf(matrix->eM21), ValueOf(matrix->eM12), ValueOf(matrix->eM22)};

  if (metrics != nullptr) {
    const std::optional<KxGlyphBitmap> bitmap = face->Render(glyph, m);
    if (!bitmap) return GDI_ERROR;
    // The advance is a horizontal vector, so the matrix's first column turns it into both cell
    // increments.
    const double advance = face->Advance(glyph);
    // An empty glyph (a space) still has a one-pixel box, as on the platform.
    *metrics =
        GLYPHMETRICS{static_cast<UINT>(std::max<LONG>(1, bitmap->width)),
                     static_cast<UINT>(std::max<LONG>(1, bitmap->rows)), POINT{bitmap->left, bitmap->top},
                     static_cast<SHORT>(std::lround(m.xx * advance)), static_cast<SHORT>(std::lround(m.yx * advance))};
  }
  if (kind == GGO_METRICS) return 0;

  const std::optional<KxGlyphOutline> outline = face->Outline(glyph, m);
  if (!outline) return GDI_ERROR;
  std::vector<BYTE> image;
  for (const KxOutlineContour& contour : *outline) AppendContour(image, contour, kind == GGO_BEZIER);
  // A glyph without contours answers 0 here, which is success and differs from GDI_ERROR.
  if (buffer == nullptr || bytes == 0) return static_cast<DWORD>(image.size());
  if (bytes < image.size()) return GDI_ERROR;
  std::memcpy(buffer, image.data(), image.size());
  return static_cast<DWORD>(image.size());
}
