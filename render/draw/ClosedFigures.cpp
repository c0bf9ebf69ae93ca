// Outlines of the closed kinds. Each draw samples the curve afresh at the
// render's precision: a chain kept from a draw at another zoom would show
// too few or too many segments.

#include "render/draw/ClosedFigures.h"

#include <cmath>
#include <memory>

#include "core/figure/Figure.h"
#include "core/object/ObjectFactory.h"
#include "entities/common/fill/FillMembers.h"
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

SHORT KxDraw::FillModeOf(const CKxFigure& figure) {
  const auto* filled = dynamic_cast<const KxFillMembers*>(&figure);
  return filled ? static_cast<SHORT>(filled->Fill().GetFillMode()) : SHORT{0};
}

bool KxDraw::OutlineOnly(const KxgeoRender& render, SHORT fillMode) {
  return render.renderMode == 0 || (fillMode <= 0 && (render.renderMode <= 1 || render.penWidthPixels < 1));
}

long KxDraw::DrawClosedOutline(KxgeoRender& render, const CKxFigure& figure, const PointList& outline, bool closes) {
  return DrawClosedOutline(render, figure, outline, figure.GetExtrusion(), closes);
}

long KxDraw::DrawClosedOutline(KxgeoRender& render, const CKxFigure& figure, const PointList& outline,
                               const KxVector& extrusion, bool closes) {
  const long result = DrawOutline(render, outline, extrusion, figure.GetThickness(), closes);
  // A filled figure is hit anywhere inside its outline.
  if (FillModeOf(figure) > 0) PickInside(render, outline, extrusion);
  return result;
}

void KxDraw::PickInside(KxgeoRender& render, const PointList& outline, const KxVector& extrusion) {
  if (render.renderMode != 1 || render.pickHit || outline.Empty()) return;
  // The fill of an open outline (an arc's) reaches to its chord.
  PointList closed = outline.Copy();
  if (!(outline.Last()->Point() == outline.begin()->Point())) closed.AppendPoint(outline.begin()->Point());
  if (render.IsViewCentreInPolygon(&closed, extrusion)) render.pickHit = 1;
}

long KxDraw::DrawCurveOutline(KxgeoRender& render, CKxFigure& figure) {
  const PointList samples = SampleForRender(render, figure);
  return DrawClosedOutline(render, figure, samples, ClosesOutline(figure));
}

long KxDraw::DrawRectOutline(KxgeoRender& render, const CKxRect& rect) {
  const PointList outline = RectOutline(rect);
  return DrawClosedOutline(render, rect, outline, true);
}

bool KxDraw::DrawPolyHatchOutline(KxgeoRender& render, const CKxPolyHatch& hatch) {
  const std::vector<CKxPolyLine*> loops = hatch.GetBoundaries();
  const std::vector<LONG> combine = hatch.GetCombineList();
  auto isHole = [&](std::size_t i) { return i < combine.size() && (combine[i] & CKxPolyHatch::kCombineExclude) != 0; };
  std::vector<PointList> samples;
  samples.reserve(loops.size());
  for (CKxPolyLine* loop : loops) samples.push_back(loop ? SampleForRender(render, *loop) : PointList{});
  auto draw = [&](std::size_t i) {
    if (loops[i]) DrawOutline(render, samples[i], loops[i]->GetExtrusion(), 0.0, true);
  };
  const SHORT fillMode = FillModeOf(hatch);
  if (OutlineOnly(render, fillMode)) {
    for (std::size_t i = 0; i < loops.size(); ++i) draw(i);
    return true;
  }
  // Outer loops before holes, whatever the list order; a pick that hits a
  // boundary ends the walk uncounted.
  const bool picking = render.renderMode <= 1;
  for (const bool holes : {false, true}) {
    for (std::size_t i = 0; i < loops.size(); ++i) {
      if (isHole(i) != holes) continue;
      draw(i);
      if (render.renderMode == 1 && render.pickHit) break;
    }
    if (picking && render.pickHit) return false;
  }
  if (picking && fillMode > 0) {
    for (std::size_t i = 0; i < loops.size(); ++i) {
      if (!loops[i] || !render.IsViewCentreInPolygon(&samples[i], loops[i]->GetExtrusion())) continue;
      if (isHole(i)) {
        render.pickHit = 0;
        break;
      }
      render.pickHit = 1;
    }
  }
  return true;
}
