// The view: world-to-pixel mapping, the world window and the view rotation.

#include <cmath>
#include <limits>

#include "core/variant/VariantPoints.h"
#include "render/core/Render.h"

bool KxgeoRender::IsDrawableView(LONG width, LONG height, double visibleHeight) {
  // A pixel height of 0 or a NaN or infinite view height would make every
  // mapped pixel meaningless.
  return width >= 0 && height > 0 && std::isfinite(visibleHeight);
}

HRESULT KxgeoRender::WorldToPixel(double x, double y, LONG* px, LONG* py) {
  const POINT pixel = PixelAt(x, y, GetPixelSize());
  // Either result pointer may be null when the caller wants one coordinate only.
  if (px != nullptr) *px = pixel.x;
  if (py != nullptr) *py = pixel.y;
  return S_OK;
}

HRESULT KxgeoRender::PixelToWorld(LONG px, LONG py, double* x, double* y) {
  const double s = GetPixelSize();
  // With a width of 800, no offset, 0.5 units per pixel and the centre at x 100, pixel 600 gives
  // 100 - (400 - 600) * 0.5 = 200. The y line has the opposite sign because pixel rows grow
  // downwards.
  if (x != nullptr) *x = viewCentre.x - (pixelWidth * 0.5 + pixelOffsetX - px) * s;
  if (y != nullptr) *y = (pixelOffsetY + pixelHeight * 0.5 - py) * s + viewCentre.y;
  return S_OK;
}

// The width follows from the pixel aspect: 800 by 400 pixels with a view height of 10 give h = 5
// and w = 10. It divides by the pixel height, so that must not be 0, which SetView checks
// beforehand.
void KxgeoRender::ComputeWorldWindow() {
  const double h = viewHeight * 0.5;
  const double w = (static_cast<double>(pixelWidth) / static_cast<double>(pixelHeight)) * h;
  worldWindow = {viewCentre.x - w, viewCentre.y - h, viewCentre.x + w, viewCentre.y + h};
}

bool KxgeoRender::SetView(LONG width, LONG height, LONG offsetX, LONG offsetY, double visibleHeight, double cx,
                          double cy, double cz, const RECT* rect) {
  // A refused view changes nothing but the world window; the earlier size, offset and centre stay.
  if (!IsDrawableView(width, height, visibleHeight)) {
    EmptyWorldWindow();
    return false;
  }
  pixelWidth = width;
  pixelHeight = height;
  pixelOffsetX = offsetX;
  pixelOffsetY = offsetY;
  viewHeight = visibleHeight;
  viewCentre = KxPoint3d{cx, cy, cz};
  ComputeWorldWindow();
  if (rect != nullptr) {
    // The mapping uses the fields stored above, so this has to come after them. The bottom row
    // gives the lowest y, hence left and bottom for the minimum corner.
    PixelToWorld(rect->left, rect->bottom, &worldWindow[0], &worldWindow[1]);
    PixelToWorld(rect->right, rect->top, &worldWindow[2], &worldWindow[3]);
  }
  return true;
}

// The minimum lies above the maximum, so no finite point or box passes the view tests, even with
// their margin of a pixel.
void KxgeoRender::EmptyWorldWindow() {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  worldWindow = {kInfinity, kInfinity, -kInfinity, -kInfinity};
}

void KxgeoRender::UpdateWorldWindow() {
  PixelToWorld(pixelOffsetX, pixelOffsetY + pixelHeight, &worldWindow[0], &worldWindow[1]);
  PixelToWorld(pixelOffsetX + pixelWidth, pixelOffsetY, &worldWindow[2], &worldWindow[3]);
}

bool KxgeoRender::SetupView(WORD caps, LONG resolution, LONG width, LONG height, LONG offsetX, LONG offsetY,
                            double visibleHeight, double cx, double cy, double cz, double rotX, double rotY,
                            double rotZ, double tx, double ty, double tz, const RECT* rect) {
  // Tested before ResetState, so that a view that can't be drawn leaves the render's other state
  // as it was.
  if (!IsDrawableView(width, height, visibleHeight)) {
    EmptyWorldWindow();
    return false;
  }
  ResetState();
  penCaps = caps;
  SetCurveResolution(resolution);
  if (!SetView(width, height, offsetX, offsetY, visibleHeight, cx, cy, cz, rect)) return false;
  SetViewRotation(rotX, rotY, rotZ, tx, ty, tz);
  return true;
}

// Moves the target to the origin first, so that the turns are about it, then turns by the negated
// angles about z, y and x. The angles are in degrees. The result replaces the current matrix entry
// and is not combined with it.
void KxgeoRender::SetViewRotation(double ax, double ay, double az, double tx, double ty, double tz) {
  constexpr double kDegree = 0.017453292519943;
  KxMatrix m;
  KxMatrix::Translation(-tx, -ty, -tz, m);
  KxMatrix step;
  KxMatrix::RotationZ(-az * kDegree, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::RotationY(-ay * kDegree, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::RotationX(-ax * kDegree, step);
  KxMatrix::Multiply(m, step, m);
  SetCurrentMatrix(m);
}

void KxgeoRender::RestrictViewToRect(const RECT* r) {
  if (r == nullptr) return;
  const LONG left = pixelOffsetX;
  const LONG top = pixelOffsetY;
  const LONG right = pixelOffsetX + pixelWidth;
  const LONG bottom = pixelOffsetY + pixelHeight;
  // A view wholly within the rectangle needs no change, and one that doesn't meet it is left as it
  // is, not emptied.
  const bool inside = left >= r->left && left <= r->right && top >= r->top && top <= r->bottom && right > r->left &&
                      right <= r->right && bottom > r->top && bottom <= r->bottom;
  if (inside) return;
  const bool overlaps = left <= r->right && bottom >= r->top && right >= r->left && top <= r->bottom;
  if (!overlaps) return;
  // The pixel size, centre and half sizes are taken before any field changes, since all the edges
  // below are measured in the old view.
  const double s = GetPixelSize();
  const double cx = viewCentre.x;
  const double cy = viewCentre.y;
  const double halfW = pixelWidth * 0.5;
  const double halfH = pixelHeight * 0.5;
  double xL = cx - (left + halfW - r->left) * s;
  double xR = cx - (left + halfW - r->right) * s;
  double yT = (top + halfH - r->top) * s + cy;
  double yB = (top + halfH - r->bottom) * s + cy;
  // Clamping to the old window makes the result the overlap of view and rectangle, so the view can
  // shrink but not grow.
  if (xL < worldWindow[0]) xL = worldWindow[0];
  if (xR > worldWindow[2]) xR = worldWindow[2];
  if (yB < worldWindow[1]) yB = worldWindow[1];
  if (yT > worldWindow[3]) yT = worldWindow[3];
  // World edges go back to whole pixels, with 0.499 added to round to the nearest. For a view 800
  // wide at left 0, centred on x 0 at 1 unit per pixel, a rectangle from 100 to 500 gives xL =
  // -300 and 100.499, so left is 100; the right edge gives 500 and the width is 400.
  const LONG newLeft = TruncatePixel((xL - cx) / s + 0.499 + halfW) + left;
  const LONG topRow = TruncatePixel((cy - yT) / s + 0.499 + halfH);
  const LONG newTop = topRow + top;
  const LONG newWidth = TruncatePixel((xR - cx) / s + 0.499 + halfW) + left - newLeft;
  const LONG newHeight = TruncatePixel((cy - yB) / s + 0.499 + halfH) - topRow;
  pixelOffsetX = newLeft;
  pixelOffsetY = newTop;
  pixelWidth = newWidth;
  pixelHeight = newHeight;
  viewHeight = yT - yB;
  viewCentre.x = (xL + xR) / 2;
  viewCentre.y = (yB + yT) / 2;
  worldWindow = {xL, yB, xR, yT};
}

bool KxgeoRender::IsWorldPointInView(const KxPoint3d& point) const {
  KxPoint3d p;
  // The window is compared with points after the current matrix, so the point goes through it
  // first. The margin of one pixel keeps points right at the border.
  TransformByCurrent(point, p);
  const double s = GetPixelSize();
  return worldWindow[0] - s <= p.x && p.x <= worldWindow[2] + s && worldWindow[1] - s <= p.y &&
         p.y <= worldWindow[3] + s;
}

HRESULT KxgeoRender::IsPointInView(VARIANT point, SHORT* inside) {
  KxPoint3d p;
  // A variant that yields no point reports 0 and still returns S_OK.
  const bool given = VariantToPoint(point, p);
  if (inside != nullptr) *inside = given && IsWorldPointInView(p) ? 1 : 0;
  return S_OK;
}
