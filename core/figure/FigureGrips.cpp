// Repainting a figure's screen area, its grips, and the sample points kept
// for drawing. Without a document, control or view these do nothing.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/color/EntityColor.h"
#include "core/figure/Figure.h"
#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"

namespace {

// Largest pixel coordinate, of either sign, that WorldToDevice gives when asked to clamp. It lies
// well inside LONG, so a grip's half size can still be added or taken away.
constexpr double kDeviceLimit = 16000.0;

// Truncation toward zero that saturates instead of overflowing: a far-off
// point still lands on the edge of the pixel range.
LONG TruncateToPixel(double value) {
  // NaN passes through std::clamp unchanged, and casting it to LONG is undefined, so it is caught
  // first.
  if (std::isnan(value)) return 0;
  constexpr double kLow = std::numeric_limits<LONG>::min();
  constexpr double kHigh = std::numeric_limits<LONG>::max();
  return static_cast<LONG>(std::clamp(std::trunc(value), kLow, kHigh));
}

KxPixelRect SquareAround(const KxPixelPoint& centre, LONG half) {
  return {centre.x - half, centre.y - half, centre.x + half, centre.y + half};
}

}  // namespace

// Puts centre in the middle of client and turns y over, since device y grows downwards. With scale
// 0.5 and an 800 by 600 client at 0,0, a point 10 units right of and above the centre gives
// 420.499 and 280.499, so pixel 420,280. The scale must not be zero; the pixel sizes passed in are
// at least 1e-8.
void CKxFigure::WorldToDevice(const KxPoint3d& point, KxPixelPoint& out, const KxPoint3d& centre, double scale,
                              const KxPixelRect& client, bool clamp) {
  const double width = static_cast<double>(client.right - client.left);
  const double height = static_cast<double>(client.bottom - client.top);
  // Adding 0.499 before truncation rounds a positive sum to the nearest pixel, an exact half going
  // down: 20.5 becomes 20.999, then 20. The client offset is added afterwards, so it has no part
  // in the rounding.
  double x = std::trunc((point.x - centre.x) / scale + 0.499 + width * 0.5) + client.left;
  double y = std::trunc((centre.y - point.y) / scale + 0.499 + height * 0.5) + client.top;
  if (clamp) {
    x = std::clamp(x, -kDeviceLimit, kDeviceLimit);
    y = std::clamp(y, -kDeviceLimit, kDeviceLimit);
  }
  out.x = TruncateToPixel(x);
  out.y = TruncateToPixel(y);
}

void CKxFigure::UpdateSamplePoints(KxFigureRender* render) {
  if (!render) return;
  double sx = 1.0, sy = 1.0, sz = 1.0, rz = 0.0, ox = 0.0, oy = 0.0, oz = 0.0;
  KxVector normal;
  KxMatrix::Decompose(render->GetCurrentMatrix(), sx, sy, sz, rz, normal, ox, oy, oz);
  double precision = KxRenderPixelSize(*render);
  // Turns a pixel's size in world units into object units: 0.5 under a y scale of 2 gives 0.25. A
  // zero scale leaves the size undivided.
  if (sy != 0.0) precision /= std::fabs(sy);
  CalcSamplePoints(static_cast<double>(render->GetCurveResolution()), precision, SamplePoints(), FALSE);
}

void CKxFigure::RedrawExtents(int margin) {
  KxFigureControl* control = FigureControl();
  KxFigureView* view = control ? control->GetView() : nullptr;
  if (!view || (control->GetActionValidates() & kKxActionNoRepaint) != 0) return;
  // A reference, so GetExtents refreshes the figure's cached box itself.
  C_extents& extents = CachedExtents();
  if (GetExtents(extents, TRUE) == 0) return;
  KxFigureRender* render = view->GetRender();
  if (!render || extents.IsEmpty()) return;

  // The transform works on a copy, which keeps the cached box in the figure's own coordinates.
  C_extents box = extents;
  C_extents::Transform(box, render->GetCurrentMatrix());
  const KxPoint3d centre = render->GetViewCenter();
  const double scale = KxRenderPixelSize(*render);
  const KxPixelRect pixels = KxRenderPixelRect(*render);
  KxPixelPoint topLeft, bottomRight;
  // The largest y gives the top edge, because device y runs the other way.
  WorldToDevice({box.minX, box.maxY, 0.0}, topLeft, centre, scale, pixels, false);
  WorldToDevice({box.maxX, box.minY, 0.0}, bottomRight, centre, scale, pixels, false);
  const KxPixelRect rect{topLeft.x - margin, topLeft.y - margin, bottomRight.x + margin, bottomRight.y + margin};
  control->SetPartialRedraw();
  view->Invalidate(rect, true);
  // Grip squares can stick out past the box and its margin, so they are invalidated on their own.
  RedrawGrips();
}

void CKxFigure::RedrawGrips() {
  if (!IsGripsShown()) return;
  KxFigureControl* control = FigureControl();
  KxFigureView* view = control ? control->GetView() : nullptr;
  if (!view || (control->GetActionValidates() & kKxActionNoRepaint) != 0) return;
  // Two pixels more than DrawGrips uses, so the whole outline is covered: a grip size of 8 gives 6
  // here and 4 there.
  const LONG half = 2 + control->GetGripSize() / 2;
  std::vector<CKxDoublePoint> grips;
  GetGripPoints(grips);
  control->SetPartialRedraw();
  const KxPoint3d centre = view->GetViewCenter();
  const double scale = view->GetPixelSize();
  const KxPixelRect client = view->GetClientRect();
  for (const CKxDoublePoint& grip : grips) {
    KxPoint3d point = grip.ToPoint3d();
    view->WorldPointToView(point);
    KxPixelPoint pixel;
    WorldToDevice(point, pixel, centre, scale, client, true);
    view->Invalidate(SquareAround(pixel, half), true);
  }
}

// Without a render the view's own is used, whatever its mode; one passed in must be drawing, not
// picking. A canvas passed in is drawn on with the pen it already has.
void CKxFigure::DrawGrips(KxFigureRender* render, KxGripCanvas* canvas) {
  if (!IsGripsShown() || !GetDocument()) return;
  KxFigureControl* control = FigureControl();
  KxFigureView* view = control ? control->GetView() : nullptr;
  if (!view) return;
  if (!render) {
    render = view->GetRender();
    if (!render) return;
  } else if (render->IsPicking() || render->GetRenderMode() < 2) {
    return;
  }
  // A nonzero answer to the event ends the drawing before a pen is selected.
  if (control->FireEntityEvent4049(GetIDispatch(FALSE))) return;
  if (!canvas) {
    const kxCmEntityColor gripColour(control->GetGripColor());
    render->SelectPen(0, gripColour, 0.0, 1);
    canvas = render->GetDeviceContext();
    if (!canvas) return;
  }
  const LONG half = control->GetGripSize() / 2;
  std::vector<CKxDoublePoint> grips;
  GetGripPoints(grips);
  const KxPoint3d centre = render->GetViewCenter();
  const double scale = KxRenderPixelSize(*render);
  const KxPixelRect pixels = KxRenderPixelRect(*render);
  for (const CKxDoublePoint& grip : grips) {
    const KxPoint3d point = KxMatrix::TransformPoint(render->GetCurrentMatrix(), grip.ToPoint3d());
    KxPixelPoint pixel;
    WorldToDevice(point, pixel, centre, scale, pixels, false);
    const KxPixelRect square = SquareAround(pixel, half);
    if (!canvas->RectVisible(square)) continue;
    canvas->MoveTo(square.left, square.top);
    canvas->LineTo(square.right, square.top);
    canvas->LineTo(square.right, square.bottom);
    canvas->LineTo(square.left, square.bottom);
    canvas->LineTo(square.left, square.top);
  }
}
