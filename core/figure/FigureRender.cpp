#include "core/figure/FigureRender.h"

#include <algorithm>

#include "core/figure/Figure.h"
#include "core/geometry/PolygonClip.h"
#include "platform/gdi/RegionCalls.h"

namespace {

constexpr double kMinPixelSize = 1e-8;
// A polygon is cut a little beyond the view, so that truncation to pixels
// never pulls an edge inside it.
constexpr double kMarginPixels = 2.0;

}  // namespace

double KxRenderPixelSize(const KxFigureRender& render) {
  const LONG height = render.GetPixelHeight();
  if (height <= 0) return kMinPixelSize;
  return std::max(kMinPixelSize, render.GetViewHeight() / static_cast<double>(height));
}

KxPixelRect KxRenderPixelRect(const KxFigureRender& render) {
  const LONG left = render.GetPixelOffsetX();
  const LONG top = render.GetPixelOffsetY();
  return {left, top, left + render.GetPixelWidth(), top + render.GetPixelHeight()};
}

HRGN KxRenderPolygonRegion(const KxFigureRender& render, const std::vector<KxPoint3d>& polygon) {
  const KxMatrix& current = render.GetCurrentMatrix();
  std::vector<KxPlanePoint> world;
  world.reserve(polygon.size());
  for (const KxPoint3d& point : polygon) {
    const KxPoint3d p = KxMatrix::TransformPoint(current, point);
    world.push_back({p.x, p.y});
  }
  // Cut in world units before the pixel mapping: a polygon zoomed far past
  // the view keeps a region no larger than the view.
  const double scale = KxRenderPixelSize(render);
  const KxPixelRect pixels = KxRenderPixelRect(render);
  const KxPoint3d centre = render.GetViewCenter();
  const double halfWidth = ((pixels.right - pixels.left) * 0.5 + kMarginPixels) * scale;
  const double halfHeight = ((pixels.bottom - pixels.top) * 0.5 + kMarginPixels) * scale;
  const std::vector<KxPlanePoint> inView = KxClipPolygonToBox(
      world, {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight});
  if (inView.size() < 3) return CreateRectRgn(0, 0, 0, 0);
  std::vector<POINT> devicePoints;
  devicePoints.reserve(inView.size());
  for (const KxPlanePoint& p : inView) {
    KxPixelPoint pixel;
    CKxFigure::WorldToDevice({p.x, p.y, 0.0}, pixel, centre, scale, pixels, false);
    devicePoints.push_back(POINT{pixel.x, pixel.y});
  }
  HRGN region = CreatePolygonRgn(devicePoints.data(), static_cast<int>(devicePoints.size()), ALTERNATE);
  return region != nullptr ? region : CreateRectRgn(0, 0, 0, 0);
}
