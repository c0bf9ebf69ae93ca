// The image's clip outline as a device region.

#include <vector>

#include "core/figure/FigureRender.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/PolygonClip.h"
#include "entities/image/Image.h"
#include "platform/gdi/RegionCalls.h"

namespace {

// The outline is cut a little beyond the view, so that truncation to pixels
// never pulls an edge inside it.
constexpr double kMarginPixels = 2.0;

}  // namespace

HRGN CKxImage::CreateClipRegion(const KxFigureRender& render, const std::vector<KxPoint3d>& outline) const {
  if (outline.empty() || m_clip.empty()) return nullptr;
  const KxMatrix& current = render.GetCurrentMatrix();
  std::vector<KxPlanePoint> world;
  world.reserve(outline.size());
  for (const KxPoint3d& point : outline) {
    const KxPoint3d p = KxMatrix::TransformPoint(current, point);
    world.push_back({p.x, p.y});
  }
  // Cut in world units before the pixel mapping: a picture zoomed far past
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
    WorldToDevice({p.x, p.y, 0.0}, pixel, centre, scale, pixels, false);
    devicePoints.push_back(POINT{pixel.x, pixel.y});
  }
  HRGN region = CreatePolygonRgn(devicePoints.data(), static_cast<int>(devicePoints.size()), ALTERNATE);
  return region != nullptr ? region : CreateRectRgn(0, 0, 0, 0);
}
