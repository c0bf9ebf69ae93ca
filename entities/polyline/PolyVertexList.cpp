#include "entities/polyline/PolyVertexList.h"

#include <cmath>
#include <utility>

#include "core/geometry/PolygonArea.h"
#include "entities/polyline/PolySegment.h"

namespace {

constexpr double kJointTolerance = 1e-8;

}  // namespace

void KxReverseVertices(std::vector<PlineVertex>& vertices) {
  const std::size_t n = vertices.size();
  if (n < 2) return;
  std::vector<PlineVertex> reversed;
  reversed.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t bulgeOf = i + 1 < n ? n - 2 - i : n - 1;
    reversed.emplace_back(vertices[n - 1 - i].GetPoint(), -vertices[bulgeOf].bulge, 0);
  }
  vertices = std::move(reversed);
}

void AppendVertexList(std::vector<PlineVertex>& target, std::span<const PlineVertex> source) {
  if (source.empty()) return;
  if (!target.empty() && KxPoint3d::IsEqualTol(target.back().GetPoint(), source.front().GetPoint(), kJointTolerance)) {
    target.pop_back();
  }
  target.insert(target.end(), source.begin(), source.end());
}

double KxPlineArea2dWithBulges(std::span<const PlineVertex> vertices) {
  std::vector<KxPoint3d> polygon;
  polygon.reserve(vertices.size());
  for (const PlineVertex& vertex : vertices) polygon.push_back(vertex.GetPoint());
  // Fewer than three points enclose no polygon; their arcs still count.
  double area = polygon.size() < 3 ? 0.0 : KxSignedArea2d(polygon);
  for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
    const KxPolySegment segment =
        KxMakePolySegment(vertices[i].GetPoint(), vertices[i + 1].GetPoint(), vertices[i].bulge);
    if (segment.IsArc()) area -= std::copysign(segment.ArcSegmentArea(), segment.bulge);
  }
  return area;
}
