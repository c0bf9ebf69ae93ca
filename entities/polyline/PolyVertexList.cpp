/*
 * Compares joints and sums the signed area of a vertex list, the polygon first and then the arcs
 * on its chords.
 */
#include "entities/polyline/PolyVertexList.h"

#include <cmath>
#include <vector>

#include "core/geometry/PolygonArea.h"
#include "entities/polyline/PolySegment.h"

namespace {

constexpr double kJointTolerance = 1e-8;

}  // namespace

bool KxIsVertexJoint(const PlineVertex& a, const PlineVertex& b) {
  return KxPoint3d::IsEqualTol(a.GetPoint(), b.GetPoint(), kJointTolerance);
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
    // A positive bulge runs counter-clockwise, hence the minus. The points (0,0) and (2,0) with
    // bulge 1 on the first have no polygon and give -pi / 2.
    if (segment.IsArc()) area -= std::copysign(segment.ArcSegmentArea(), segment.bulge);
  }
  return area;
}
