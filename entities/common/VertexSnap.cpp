/*
 * Compares candidates, taken through the view, with a square around the pick and stops at the
 * first hit, so their order decides when several lie inside.
 */
#include "entities/common/VertexSnap.h"

#include <cmath>

#include "core/figure/FigureControl.h"
#include "core/figure/FigureRender.h"

bool KxSnapVertexUnderCursor(const KxFigureControl* control, const KxMatrix& view, const KxPoint3d& pick,
                             std::span<const KxPoint3d> candidates, PointList& points) {
  const KxFigureView* figureView = control ? control->GetView() : nullptr;
  if (!figureView) return false;
  // A pick box of 10 at a pixel size of 0.5 reaches 10 * 0.5 * 0.5 = 2.5 to each side.
  const double half = control->GetPickBoxSize() * figureView->GetPixelSize() * 0.5;
  for (const KxPoint3d& candidate : candidates) {
    const KxPoint3d vertex = KxMatrix::TransformPoint(view, candidate);
    if (std::fabs(vertex.x - pick.x) <= half && std::fabs(vertex.y - pick.y) <= half) {
      points.AppendPoint(vertex)->flag = kKxVertexSnapKind;
      return true;
    }
  }
  return false;
}
