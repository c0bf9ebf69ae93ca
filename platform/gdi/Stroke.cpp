/*
 * Outlines figures with the pen selected in the DC. KxStroke takes one of two routes: a cosmetic
 * pen is drawn segment by segment straight into the pixel writer, while any other pen has all its
 * figures gathered into one outline that a brush painter fills. The cosmetic route leaves the pen
 * handle and dash position in the DC, where the next continued call picks them up.
 */
#include "platform/gdi/Stroke.h"

#include "platform/gdi/GdiPen.h"
#include "platform/gdi/raster/BrushPainter.h"
#include "platform/gdi/raster/CosmeticLine.h"
#include "platform/gdi/raster/WideStroke.h"

#include <cmath>

namespace {

// A plain pen is judged by its logical width, before any scaling, so width 1 stays cosmetic even
// under an enlarging transform.
bool Cosmetic(const KxGdiPen& pen) { return pen.Type() == OBJ_PEN ? pen.width <= 1 : !pen.Geometric(); }

void StrokeCosmetic(KxDeviceContext& dc, const KxGdiPen& pen, std::span<const KxFigure> figures, bool continueStyle) {
  KxPixelWriter writer(dc);
  if (!writer.CanDraw()) return;
  KxCosmeticInk ink;
  ink.pen = writer.RawOf(pen.brush.colour);
  if (dc.state.bkMode == OPAQUE) ink.gap = writer.RawOf(dc.state.bkColor);
  // After a change of pen the dashes start at 0 even if the caller asks to continue.
  const bool resume = continueStyle && dc.styledPen == dc.state.pen;
  KxDashWalker dash(KxDashPattern(pen), resume ? dc.styleStep : 0);
  for (const KxFigure& figure : figures) {
    const auto& p = figure.points;
    for (size_t i = 0; i + 1 < p.size(); ++i) KxDrawCosmeticLine(writer, p[i], p[i + 1], ink, dash);
    // With two points the closing line would only retrace the single segment.
    if (figure.closed && p.size() > 2) KxDrawCosmeticLine(writer, p.back(), p.front(), ink, dash);
  }
  dc.styledPen = dc.state.pen;
  dc.styleStep = dash.Position();
}

bool StrokeGeometric(KxDeviceContext& dc, const KxGdiPen& pen, std::span<const KxFigure> figures) {
  KxPixelWriter writer(dc);
  if (!writer.CanDraw()) return true;
  KxStrokeShape shape;
  shape.width = KxDeviceWidth(dc);
  const bool extended = pen.Type() == OBJ_EXTPEN;
  shape.cap = extended ? pen.style & PS_ENDCAP_MASK : PS_ENDCAP_ROUND;
  shape.join = extended ? pen.style & PS_JOIN_MASK : PS_JOIN_ROUND;
  shape.miterLimit = dc.state.miterLimit;
  KxOutline outline;
  std::vector<KxVertex> vertices;
  for (const KxFigure& figure : figures) {
    vertices.clear();
    for (const POINT& p : figure.points)
      vertices.push_back(KxVertex{static_cast<double>(p.x), static_cast<double>(p.y)});
    KxOutlineStroke(vertices, figure.closed, shape, outline);
  }
  // Checked before painting starts, so a refusal leaves the surface untouched.
  if (outline.tooLarge) return false;
  const KxBrushPainter painter(pen.brush, dc.state, writer);
  painter.Spans(writer, KxScanPolygons(outline.points, outline.counts, true, writer.Limit()));
  return true;
}

}  // namespace

double KxDeviceWidth(const KxDeviceContext& dc) {
  const auto* pen = dc.Pen();
  if (pen == nullptr || Cosmetic(*pen)) return 0.0;
  const XFORM& w = dc.state.world;
  // The root of the determinant is the mean scale: eM11 = 2 and eM22 = 8 give 4, so width 3
  // becomes 12 pixels.
  const double scale =
      std::sqrt(std::fabs(static_cast<double>(w.eM11) * w.eM22 - static_cast<double>(w.eM12) * w.eM21));
  return std::max(1.0, static_cast<double>(pen->width) * scale);
}

bool KxStroke(KxDeviceContext& dc, std::span<const KxFigure> figures, bool continueStyle) {
  const auto* pen = dc.Pen();
  if (pen == nullptr || pen->LineStyle() == PS_NULL) return true;
  if (!Cosmetic(*pen)) return StrokeGeometric(dc, *pen, figures);
  StrokeCosmetic(dc, *pen, figures, continueStyle);
  return true;
}
