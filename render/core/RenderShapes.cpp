// Arcs, circles, 3D faces, filled polygons and the inside tests of the pick.

#include <vector>

#include "core/geometry/ArcSampling.h"
#include "core/geometry/Intersect2d.h"
#include "platform/gdi/Gdi.h"
#include "render/core/Render.h"
#include "render/core/RenderVectors.h"

namespace {

// The direction and length of the ray of the inside test: long enough to
// leave any drawing, at an angle no axis-parallel edge shares.
constexpr double kRayAngle = 0.61318512190924;
constexpr double kRayLength = 500000.0;

constexpr KxVector kZAxis{0.0, 0.0, 1.0};

}  // namespace

HRESULT KxgeoRender::DrawArc(double cx, double cy, double cz, double radius, double startAngle, double endAngle) {
  const KxPoint3d centre{cx, cy, cz};
  PointList samples;
  KxAddArcPoints(curveResolution, GetPixelSize(), centre, radius, startAngle, endAngle, samples);
  // The end point is computed from the end angle itself, so the chain finishes exactly there
  // whatever the sampling step.
  samples.AppendPoint(KxPolarPoint(centre, endAngle, radius));
  if (fillMode > 0) samples.AppendPoint(centre);
  DrawPolyline(&samples, kZAxis, 0.0);
  return S_OK;
}

HRESULT KxgeoRender::DrawCircle(double cx, double cy, double cz, double radius) {
  const KxPoint3d centre{cx, cy, cz};
  PointList samples;
  // Equal start and end angles ask for the full turn, and the point at angle 0 added below closes
  // the chain.
  KxAddArcPoints(curveResolution, GetPixelSize(), centre, radius, 0.0, 0.0, samples);
  samples.AppendPoint(KxPolarPoint(centre, 0.0, radius));
  DrawPolyline(&samples, kZAxis, 0.0);
  return S_OK;
}

LONG KxgeoRender::Draw3DFaceEdges(const KxPoint3d corners[4], WORD invisibleEdges) {
  if (allFaceEdges != 0) invisibleEdges = 0;
  if (Is3DMode()) return 1;
  for (int i = 0; i < 4; ++i) {
    // Bit i hides the edge from corner i to the next one: a mask of 5 hides edges 0 and 2 and
    // leaves 1-2 and 3-0.
    if ((invisibleEdges & (1u << i)) != 0) continue;
    // Each edge starts with its own move, since a hidden edge before it leaves the pen at an
    // earlier corner.
    MoveTo(corners[i]);
    if (LineTo(corners[(i + 1) % 4]) && renderMode == 0) return i;
  }
  return 1;
}

void KxgeoRender::FillPixelPolygon(const std::vector<POINT>& pixels, COLORREF colour) {
  if (pixels.size() < 2) return;
  HBRUSH brush = CreateSolidBrush(colour);
  HGDIOBJ previous = SelectObject(hdc, brush);
  Polygon(hdc, pixels.data(), static_cast<int>(pixels.size()));
  // The old brush goes back first, because a brush must not be deleted while it is selected into a
  // device context.
  if (previous != nullptr) SelectObject(hdc, previous);
  DeleteObject(brush);
}

LONG KxgeoRender::Fill3DFace(const KxPoint3d corners[4]) {
  if (Is3DMode() || !HasViewWindow()) return 1;
  std::vector<POINT> pixels;
  pixels.reserve(4);
  for (int i = 0; i < 4; ++i) {
    KxPoint3d q;
    TransformByCurrent(corners[i], q);
    pixels.push_back(MapToPixel(q));
  }
  FillPixelPolygon(pixels, PenColorRef());
  return 1;
}

LONG KxgeoRender::DrawFilledPolygon(const PointList* points, const KxVector& n) {
  if (fillMode == 0 || points == nullptr) return 0;
  if (!HasViewWindow()) return 1;
  KxMatrix object;
  // For the plain z axis the object matrix stays identity, so the points go through the current
  // matrix alone.
  if (!KxIsZAxis(n)) ExtrusionToOcsMatrix(n, object);
  PushObjectMatrix(object);
  std::vector<POINT> pixels;
  pixels.reserve(points->Count());
  for (const PointNode& node : *points) {
    KxPoint3d q;
    TransformByCurrent(node.Point(), q);
    pixels.push_back(MapToPixel(q));
  }
  // The pixels are already computed, so the stack can be restored before the fill. An early return
  // added after the push would need its own pop.
  PopMatrix();
  FillPixelPolygon(pixels, ColorRefOf(fillColor));
  return 1;
}

// Counts how many edges a long ray from the view centre crosses; an odd count means inside. From
// within a square the ray crosses one edge, from outside none or two. Only edges between
// consecutive nodes are tested, so the list must repeat its first point at the end to be closed.
// The method is const and therefore multiplies the matrices locally where DrawFilledPolygon pushes
// them.
bool KxgeoRender::IsViewCentreInPolygon(const PointList* points, const KxVector& n) const {
  if (points == nullptr) return false;
  KxMatrix object;
  if (!KxIsZAxis(n)) ExtrusionToOcsMatrix(n, object);
  KxMatrix toWorld;
  KxMatrix::Multiply(object, CurrentMatrix(), toWorld);
  const KxPoint3d rayEnd = KxPolarPoint(viewCentre, kRayAngle, kRayLength);
  int crossings = 0;
  bool first = true;
  KxPoint3d previous;
  for (const PointNode& node : *points) {
    KxPoint3d vertex;
    TransformPoint(toWorld, node.Point(), vertex);
    if (!first) {
      KxPoint3d crossing;
      crossings += KxIntersectLines2d(1, previous, vertex, viewCentre, rayEnd, crossing) > 0 ? 1 : 0;
    }
    previous = vertex;
    first = false;
  }
  return crossings % 2 == 1;
}

bool KxgeoRender::IsViewCentreInQuad(const KxPoint3d& p1, const KxPoint3d& p2, const KxPoint3d& p3, const KxPoint3d& p4,
                                     const KxVector& n) const {
  PointList quad;
  quad.AppendPoint(p1);
  quad.AppendPoint(p2);
  quad.AppendPoint(p3);
  quad.AppendPoint(p4);
  // The first corner is repeated so that the edge from p4 back to p1 is tested too.
  quad.AppendPoint(p1);
  return IsViewCentreInPolygon(&quad, n);
}
