/*
 * Small steps that lean on state held in the render: the sign multiplies into its mirror sign, the
 * view direction reads its current matrix, and the extruded line starts from its current position
 * and moves it on. The point sort works on its chain alone.
 */
#include "render/draw/DrawHelpers.h"

#include <algorithm>

#include "platform/gdi/PathCalls.h"
#include "render/core/Render.h"

namespace {

constexpr LONG kBoundaryHiddenFlag = 64;
// Render-mode bit: faces only, no edges.
constexpr LONG kFacesOnlyMode = 64;

}  // namespace

void KxDraw::ApplyMirrorSign(KxgeoRender& render, double xScale, double yScale, double zScale) {
  // A zero product counts as positive, so a zero scale leaves the sign unchanged.
  render.mirrorSign *= xScale * yScale * zScale < 0.0 ? -1.0 : 1.0;
}

KxVector KxDraw::GetViewDirection(const KxgeoRender& render) {
  const KxMatrix& m = render.CurrentMatrix();
  KxPoint3d origin;
  KxgeoRender::TransformPoint(m, KxPoint3d{}, origin);
  // Stepping from the transformed origin cancels the matrix's translation on the way back, so the
  // inverse yields a direction without subtracting a base point.
  origin.z += 1.0;
  KxMatrix inverse;
  KxMatrix::Invert(m, inverse);
  KxPoint3d direction;
  KxgeoRender::TransformPoint(inverse, origin, direction);
  KxPoint3d::Normalize(direction);
  return direction;
}

int KxDraw::StrokeBoundaryPath(KxgeoRender& render) {
  if (!render.hdc || (render.fillFlags & kBoundaryHiddenFlag) != 0 || render.renderMode < 2 || render.Is3DMode()) {
    return 0;
  }
  return StrokePath(render.hdc);
}

void KxDraw::SortPointNodesByX(PointList& chain) {
  for (auto node = chain.begin(); node != chain.end(); ++node) {
    // Chain x of 3, 1, 2 becomes 1, 3, 2 after the first node's pass, then 1, 2, 3.
    for (auto later = std::next(node); later != chain.end(); ++later) {
      if (later->x < node->x) {
        std::swap(node->x, later->x);
        std::swap(node->y, later->y);
        std::swap(node->z, later->z);
      }
    }
  }
}

// The shaded faces of a thickness belong to the 3D back end, which no render
// here has: a render never stays in those modes without a 3D context.
bool KxDraw::LineToExtruded(KxgeoRender& render, const KxPoint3d& point, double thickness) {
  if (thickness == 0.0) return render.LineTo(point);
  // Copied first, because the base line moves the current position.
  const KxPoint3d previous = render.currentPosition;
  const KxPoint3d previousUp{previous.x, previous.y, previous.z + thickness};
  const KxPoint3d pointUp{point.x, point.y, point.z + thickness};
  if ((render.renderMode & kFacesOnlyMode) == 0) {
    render.LineTo(point);
    render.MoveTo(previous);
    render.LineTo(previousUp);
    render.LineTo(pointUp);
    render.LineTo(point);
  }
  // With edges skipped, this alone advances the position for the next segment.
  render.MoveTo(point);
  return true;
}
