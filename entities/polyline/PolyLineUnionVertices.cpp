// The vertex-list steps of the union: a vertex at a point of a segment, the
// list rotated to start at a point, and the run between two points.

#include <algorithm>

#include "entities/polyline/PolyLine.h"

namespace {

constexpr double kSamePointTolerance = 1e-8;

bool IsAt(const PlineVertex& vertex, const KxPoint3d& point) {
  return KxPoint3d::IsEqualTol(vertex.GetPoint(), point, kSamePointTolerance);
}

}  // namespace

void CKxPolyLine::InsertVertexAtPoint(const KxPoint3d& point) {
  long index = 0;
  double along = 0.0;
  // The segment the point lies on, found by the point itself, so that a
  // point just past a vertex never splits the segment before it.
  if (!FindSegmentAtPoint(point, index, along)) return;
  const std::size_t at = static_cast<std::size_t>(index);
  const PlineVertex& from = m_vertices[at];
  const PlineVertex& to = m_vertices[(at + 1) % m_vertices.size()];
  if (KxDistance3d(from.GetPoint(), point) <= kSamePointTolerance ||
      KxDistance3d(to.GetPoint(), point) <= kSamePointTolerance) {
    return;
  }
  KxPolySegment segment;
  GetSegment(index, segment);
  const double before = segment.PieceBulge(0.0, along);
  const double after = segment.PieceBulge(along, segment.Length());
  m_vertices[at] = PlineVertex(from.GetPoint(), before, 0);
  m_vertices.insert(m_vertices.begin() + index + 1, PlineVertex(point, after, 0));
  Update();
}

bool CKxPolyLine::StartAtPoint(const KxPoint3d& point) {
  const auto start = std::find_if(m_vertices.begin(), m_vertices.end(),
                                  [&](const PlineVertex& vertex) { return IsAt(vertex, point); });
  if (start == m_vertices.end()) return false;
  std::rotate(m_vertices.begin(), start, m_vertices.end());
  Update();
  return true;
}

bool CKxPolyLine::GetVerticesBetween(const KxPoint3d& first, const KxPoint3d& second, std::vector<PlineVertex>& out) {
  // A run that wraps past the end of the list is found from its start.
  if (!m_vertices.empty() && IsAt(m_vertices.front(), second)) StartAtPoint(first);
  out.clear();
  bool started = false;
  for (const PlineVertex& vertex : m_vertices) {
    if (!started && IsAt(vertex, first)) started = true;
    if (started) out.push_back(vertex);
    if (IsAt(vertex, second)) return started;
  }
  return false;
}
