// Move-to, line-to, the segment clipper and the pixel line: the road every
// outline takes from world points to device pixels.

#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"

void KxgeoRender::MoveTo(const KxPoint3d& p) {}

bool KxgeoRender::LineTo(const KxPoint3d& p) { return false; }

LONG KxgeoRender::ClipSegment(const KxPoint3d& a, const KxPoint3d& b, double* ax, double* ay, double* bx,
                              double* by) const {
  return 0;
}

void KxgeoRender::LineToPixel(LONG x, LONG y) {}

bool KxgeoRender::DrawExtrudedLine(double x1, double y1, double z1, double x2, double y2, double z2, const KxVector& n,
                                   double thickness) {
  return true;
}

LONG KxgeoRender::DrawPolyline(const PointList* points, const KxVector& n, double thickness) { return -1; }

bool KxgeoRender::DrawLineTypedSegment(const KxPoint3d& /*a*/, const KxPoint3d& /*b*/) { return false; }

bool KxgeoRender::DrawLineTypedPolyline(const PointList& /*points*/) { return false; }

COLORREF KxgeoRender::ColorRefOf(const kxCmEntityColor& color) const { return 0; }

COLORREF KxgeoRender::PenColorRef() const { return ColorRefOf(penColor); }
