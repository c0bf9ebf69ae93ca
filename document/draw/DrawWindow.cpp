#include "document/draw/DrawWindow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFlat = 1e-8;

bool IsZero(double value) { return std::fabs(value) <= kFlat; }

KxPoint3d Middle(const KxPoint3d& lo, const KxPoint3d& hi) {
  return {(lo.x + hi.x) / 2.0, (lo.y + hi.y) / 2.0, (lo.z + hi.z) / 2.0};
}

// The view of the window before any fitting; none when nothing can be drawn.
std::optional<KxDrawingPassView> PlainView(const KxPoint3d& lo, const KxPoint3d& hi, LONG width, LONG height,
                                           double scale) {
  const double dy = hi.y - lo.y;
  // A target without pixels would divide by zero below.
  if (IsZero(dy) || height <= 0 || width <= 0) return std::nullopt;
  KxDrawingPassView view;
  view.width = width;
  view.pixelHeight = height;
  view.viewHeight = scale > 0.0 ? height * scale : dy;
  view.centre = Middle(lo, hi);
  return view;
}

// A view of no height shows the window's width, one pixel high.
void MendFlatView(KxDrawingPassView& view, double dx) {
  if (!IsZero(view.viewHeight)) return;
  view.viewHeight = dx / view.width;
  view.pixelHeight = 1;
}

}  // namespace

std::optional<KxDrawingPassView> KxDrawAllView(const KxPoint3d& lo, const KxPoint3d& hi, LONG width, LONG height,
                                               LONG left, LONG top, bool fit, double scale) {
  std::optional<KxDrawingPassView> view = PlainView(lo, hi, width, height, scale);
  if (!view) return std::nullopt;
  view->left = left;
  view->top = top;
  const double dx = hi.x - lo.x;
  const double dy = hi.y - lo.y;
  if (fit) {
    const double s = dx == 0.0 ? height / dy : std::min(width / dx, height / dy);
    view->viewHeight = height / s + 2.0 / s;
  }
  MendFlatView(*view, dx);
  return view;
}

std::optional<KxBitmapWindow> KxBitmapWindowOf(const KxPoint3d& lo, const KxPoint3d& hi, LONG width, LONG height,
                                               double scale) {
  std::optional<KxDrawingPassView> view = PlainView(lo, hi, width, height, scale);
  if (!view) return std::nullopt;
  MendFlatView(*view, hi.x - lo.x);
  const double size = KxPixelSizeOf(*view);
  const double halfWidth = view->width / 2.0 * size;
  const double halfHeight = view->pixelHeight / 2.0 * size;
  const KxPoint3d& c = view->centre;
  return KxBitmapWindow{*view, {c.x - halfWidth, c.y - halfHeight, lo.z}, {c.x + halfWidth, c.y + halfHeight, hi.z}};
}

void KxHalveToLimit(LONG& width, LONG& height, LONG limitKiB) {
  if (limitKiB < 1) return;
  const double limit = static_cast<double>(limitKiB) * 1024.0;
  while ((width > 0 || height > 0) && static_cast<double>(width) * static_cast<double>(height) * 3.0 > limit) {
    width /= 2;
    height /= 2;
  }
}

double KxPixelSizeOf(const KxDrawingPassView& view) {
  return std::max(1e-8, view.viewHeight / static_cast<double>(view.pixelHeight));
}
