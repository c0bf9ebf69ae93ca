// Outlines of the closed kinds. Each draw samples the curve afresh at the
// render's precision: a chain kept from a draw at another zoom would show
// too few or too many segments.

#include "render/draw/ClosedFigures.h"

#include <cmath>
#include <memory>

#include "core/figure/Figure.h"
#include "core/object/ObjectFactory.h"
#include "entities/ellipse/Ellipse.h"
#include "entities/polyhatch/PolyHatch.h"
#include "entities/polyline/PolyLine.h"
#include "entities/rectangle/Rect.h"
#include "platform/gdi/PathCalls.h"
#include "render/core/Render.h"
#include "render/draw/DrawHelpers.h"

namespace {

constexpr double kSameAngle = 1e-8;

// Whether the kind's outline is a closed figure of its own.
bool ClosesOutline(const CKxFigure& figure) {
  switch (figure.GetTypeCode()) {
    case kxTypeCircle:
    case kxTypeRect:
      return true;
    case kxTypeEllipse: {
      const auto& ellipse = static_cast<const CKxEllipse&>(figure);
      return std::fabs(ellipse.GetStartAngle() - ellipse.GetEndAngle()) <= kSameAngle;
    }
    case kxTypePolyLine:
      return static_cast<const CKxPolyLine&>(figure).IsClosed();
    default:
      return false;
  }
}

// A wide solid outline is recorded as one device path and stroked whole, so
// that the device draws its joins (and closes it where the kind closes);
// any other outline is drawn segment by segment.
long DrawOutline(KxgeoRender& render, const PointList& outline, const KxVector& extrusion, double thickness,
                 bool closes) {
  const bool stroked =
      render.renderMode >= 2 && render.hdc && !render.Is3DMode() && render.penWidthPixels != 0 && render.penStyle <= 0;
  if (!stroked) return render.DrawPolyline(&outline, extrusion, thickness);
  render.moveCount = 0;
  render.pathOpen = 1;
  BeginPath(render.hdc);
  const long result = render.DrawPolyline(&outline, extrusion, thickness);
  if (closes) CloseFigure(render.hdc);
  render.moveCount = 0;
  render.pathOpen = 0;
  render.pathFilled = 0;
  EndPath(render.hdc);
  KxDraw::StrokeBoundaryPath(render);
  return result;
}

}  // namespace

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
  return DrawOutline(render, samples, figure.GetExtrusion(), figure.GetThickness(), ClosesOutline(figure));
}

long KxDraw::DrawRectOutline(KxgeoRender& render, const CKxRect& rect) {
  const PointList outline = RectOutline(rect);
  return DrawOutline(render, outline, rect.GetExtrusion(), rect.GetThickness(), true);
}

void KxDraw::DrawPolyHatchOutline(KxgeoRender& render, const CKxPolyHatch& hatch) {
  for (CKxPolyLine* loop : hatch.GetBoundaries()) {
    if (!loop) continue;
    const PointList samples = SampleForRender(render, *loop);
    DrawOutline(render, samples, loop->GetExtrusion(), 0.0, true);
  }
}
