// Outlines of the closed kinds. Each draw samples the curve afresh at the
// render's precision: a chain kept from a draw at another zoom would show
// too few or too many segments.

#include "render/draw/ClosedFigures.h"

#include <cmath>
#include <memory>

#include "core/figure/Figure.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "render/core/Render.h"

double KxDraw::SamplePrecision(const KxgeoRender& render) {
  double precision = render.GetPixelSize();
  const KxMatrix& m = render.CurrentMatrix();
  if (KxMatrix::Classify(m) == 0) return precision;
  double sx = 1.0, sy = 1.0, sz = 1.0, rz = 0.0, ox = 0.0, oy = 0.0, oz = 0.0;
  KxVector normal;
  KxMatrix::Decompose(m, sx, sy, sz, rz, normal, ox, oy, oz);
  if (sy != 0.0) precision /= std::fabs(sy);
  return precision;
}

PointList KxDraw::SampleForRender(const KxgeoRender& render, CKxFigure& figure) {
  std::unique_ptr<PointList> chain;
  figure.CalcSamplePoints(static_cast<double>(render.curveResolution), SamplePrecision(render), chain, FALSE);
  return chain ? std::move(*chain) : PointList{};
}

PointList KxDraw::RectOutline(const CKxRect& rect) {
  const std::array<KxPoint3d, 4> corners = rect.GetObjectCorners();
  PointList outline;
  for (int i = 0; i <= 4; ++i) {
    PointNode& node = *outline.AppendPoint(corners[static_cast<std::size_t>(i % 4)]);
    node.flag = i < 4 ? i + 1 : 0;
    node.tag = node.flag;
  }
  return outline;
}

long KxDraw::DrawCurveOutline(KxgeoRender& render, CKxFigure& figure) {
  const PointList samples = SampleForRender(render, figure);
  return render.DrawPolyline(&samples, figure.GetExtrusion(), figure.GetThickness());
}

long KxDraw::DrawRectOutline(KxgeoRender& render, const CKxRect& rect) {
  const PointList outline = RectOutline(rect);
  return render.DrawPolyline(&outline, rect.GetExtrusion(), rect.GetThickness());
}

void KxDraw::DrawPolyHatchOutline(KxgeoRender& render, const CKxPolyHatch& hatch) {
  for (CKxPolyLine* loop : hatch.GetBoundaries()) {
    if (!loop) continue;
    const PointList samples = SampleForRender(render, *loop);
    render.DrawPolyline(&samples, loop->GetExtrusion(), 0.0);
  }
}
