// Arcs, circles, 3D faces, filled polygons and the inside tests of the pick.

#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"

HRESULT KxgeoRender::DrawArc(double cx, double cy, double cz, double radius, double startAngle, double endAngle) {
  return S_OK;
}

HRESULT KxgeoRender::DrawCircle(double cx, double cy, double cz, double radius) { return S_OK; }

LONG KxgeoRender::Draw3DFaceEdges(const KxPoint3d corners[4], WORD invisibleEdges) { return 1; }

LONG KxgeoRender::Fill3DFace(const KxPoint3d corners[4]) { return 1; }

LONG KxgeoRender::DrawFilledPolygon(const PointList* points, const KxVector& n) { return 0; }

bool KxgeoRender::IsViewCentreInPolygon(const PointList* points, const KxVector& n) const { return false; }

bool KxgeoRender::IsViewCentreInQuad(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& p3, const KxPoint3d& p4,
                                     const KxVector& n) const {
  return false;
}
