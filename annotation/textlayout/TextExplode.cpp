#include "annotation/textlayout/TextExplode.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "annotation/textlayout/TextLayout.h"
#include "annotation/textlayout/TrueTypeFont.h"
#include "core/geometry/PlineVertex.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "platform/gdi/GlyphOutlineCalls.h"

namespace {

constexpr double kMinScale = 1e-8;
// Chords per curve: fine enough at any text height the layout measures in
// units of a 1000-unit font.
constexpr int kCurveChords = 8;
constexpr LONG kClockwiseLoop = 0;
constexpr LONG kCounterClockwiseLoop = 16;
// A glyph's outline is never larger than this; anything more is refused.
constexpr DWORD kMaxOutlineBytes = 1u << 22;

struct Point2 {
  double x = 0.0;
  double y = 0.0;
};

double FixedValue(const FIXED& f) { return f.value + f.fract / 65536.0; }

Point2 Of(const POINTFX& p) { return {FixedValue(p.x), FixedValue(p.y)}; }

// A glyph's contours, each a list of points in font units from its origin.
using Contours = std::vector<std::vector<Point2>>;

void AddCubic(std::vector<Point2>& contour, Point2 p0, Point2 p1, Point2 p2, Point2 p3) {
  for (int i = 1; i <= kCurveChords; ++i) {
    const double t = double(i) / kCurveChords;
    const double u = 1.0 - t;
    const double a = u * u * u, b = 3.0 * u * u * t, c = 3.0 * u * t * t, d = t * t * t;
    contour.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
  }
}

// The outline in its cubic form; every header and curve is held to the
// bytes the call gave.
Contours ReadContours(const std::vector<BYTE>& bytes) {
  Contours contours;
  std::size_t at = 0;
  while (bytes.size() - at >= sizeof(TTPOLYGONHEADER)) {
    TTPOLYGONHEADER header;
    std::memcpy(&header, bytes.data() + at, sizeof header);
    if (header.cb < sizeof header || header.cb > bytes.size() - at) break;
    const std::size_t end = at + header.cb;
    std::vector<Point2> contour{Of(header.pfxStart)};
    std::size_t curveAt = at + sizeof header;
    constexpr std::size_t kCurveHead = offsetof(TTPOLYCURVE, apfx);
    while (end - curveAt >= kCurveHead) {
      WORD type = 0, count = 0;
      std::memcpy(&type, bytes.data() + curveAt, sizeof type);
      std::memcpy(&count, bytes.data() + curveAt + sizeof type, sizeof count);
      const std::size_t pointsAt = curveAt + kCurveHead;
      if (std::size_t(count) * sizeof(POINTFX) > end - pointsAt) break;
      std::vector<Point2> points(count);
      for (WORD i = 0; i < count; ++i) {
        POINTFX p;
        std::memcpy(&p, bytes.data() + pointsAt + i * sizeof(POINTFX), sizeof p);
        points[i] = Of(p);
      }
      if (type == TT_PRIM_CSPLINE) {
        for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
          AddCubic(contour, contour.back(), points[i], points[i + 1], points[i + 2]);
        }
      } else {
        contour.insert(contour.end(), points.begin(), points.end());
      }
      curveAt = pointsAt + std::size_t(count) * sizeof(POINTFX);
    }
    if (contour.size() >= 3) contours.push_back(std::move(contour));
    at = end;
  }
  return contours;
}

Contours GlyphContours(HDC dc, char16_t unit, double& advance) {
  static constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS metrics{};
  advance = 0.0;
  const DWORD bytes = GetGlyphOutlineW(dc, unit, GGO_BEZIER, &metrics, 0, nullptr, &kIdentity);
  if (bytes == GDI_ERROR) return {};
  advance = metrics.gmCellIncX;
  if (bytes == 0 || bytes > kMaxOutlineBytes) return {};
  std::vector<BYTE> buffer(bytes);
  if (GetGlyphOutlineW(dc, unit, GGO_BEZIER, &metrics, bytes, buffer.data(), &kIdentity) == GDI_ERROR) return {};
  return ReadContours(buffer);
}

// Twice the area the closed outline encloses, positive counter-clockwise.
double SignedArea(const std::vector<PlineVertex>& vertices) {
  double sum = 0.0;
  for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i++) {
    sum += vertices[j].x * vertices[i].y - vertices[i].x * vertices[j].y;
  }
  return sum;
}

}  // namespace

KxObjectRef<CKxPolyHatch> KxDraw::ExplodeText(const KxTextDrawArgs& args, const KxTextBox& box) {
  const KxMeasuringDc dc;
  if (dc.get() == nullptr) return nullptr;
  const LOGFONTW description = KxTextFontDescription(args);
  const KxSelectedTextFont font(dc.get(), description);
  if (!font.ok()) return nullptr;
  const KxTextFontMetrics metrics = KxReadTextFontMetrics(dc.get(), description.lfHeight);
  if (metrics.ascent <= 0.0) return nullptr;
  const double k = std::max(kMinScale, args.height / metrics.ascent);
  const double stretch = k * std::abs(args.widthFactor);
  const double width = stretch > 0.0 ? std::hypot(box[1].x - box[0].x, box[1].y - box[0].y) / stretch : 0.0;
  const KxTextOffsets offsets =
      KxJustificationOffsets(args.horJust, args.verJust, width, metrics.ascent, metrics.descent);
  const KxMatrix toWorld =
      KxTextPlacement(args, offsets, KxMirroredScale(args.generation, k * args.widthFactor, k, 1.0), true);

  auto hatch = KxMakeObject<CKxPolyHatch>();
  double penX = 0.0;
  for (const char16_t unit : args.text) {
    double advance = 0.0;
    for (const std::vector<Point2>& contour : GlyphContours(dc.get(), unit, advance)) {
      std::vector<PlineVertex> vertices;
      vertices.reserve(contour.size());
      for (const Point2& p : contour) {
        vertices.emplace_back(KxMatrix::TransformPoint(toWorld, KxPoint3d{penX + p.x, p.y, 0.0}), 0.0, 0);
      }
      const LONG loop = SignedArea(vertices) < 0.0 ? kClockwiseLoop : kCounterClockwiseLoop;
      hatch->AppendBoundary(std::move(vertices), loop, true);
    }
    penX += advance;
  }
  if (hatch->GetBoundaryCount() == 0) return nullptr;
  return hatch;
}
