// The polyline's object snaps, nearest point and grips. Its segments, as
// the free lines and arcs they are, answer for it: the polyline snaps
// exactly as the lines and arcs it consists of.

#include "entities/common/GripPointsEvent.h"
#include "entities/common/VertexSnap.h"
#include "entities/polyline/PolyLine.h"
#include "typelib/generated/figure_constants.h"

bool CKxPolyLine::GetOsnapPoints(const KxMatrix& view, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                                 int part, PointList& points) {
  if (m_vertices.empty()) return false;
  // A spline's control polygon offers its ends and nothing else.
  if (IsSplined() && mode != KxOsnapEnd) return false;
  bool appended = false;
  const std::size_t count = m_vertices.size();
  if (mode == kKxVertexSnapMode && part >= 1 && static_cast<std::size_t>(part) < count) {
    const KxPoint3d vertex = m_vertices[static_cast<std::size_t>(part)].GetPoint();
    appended = KxSnapVertexUnderCursor(FigureControl(), view, pick, {&vertex, 1}, points);
  }
  const std::size_t first = part < 1 ? 0 : static_cast<std::size_t>(part) - 1;
  const std::size_t last = part < 1 ? GetSegmentCount() : first + 1;
  for (std::size_t i = first; i < last; ++i) {
    const KxObjectRef<CKxFigure> segment = SegmentEntity(i);
    if (segment && segment->GetOsnapPoints(view, mode, pick, reference, 0, points)) appended = true;
  }
  return appended;
}

void CKxPolyLine::GetGripPoints(std::vector<CKxDoublePoint>& points) {
  if (KxOfferGripPoints(FigureControl(), GetIDispatch(FALSE), points)) return;
  for (const PlineVertex& vertex : m_vertices) points.emplace_back(vertex.GetPoint());
}
