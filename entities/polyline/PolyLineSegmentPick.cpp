// Which segment lies under a point: measured on the sample points, the
// drawn shape, so that an arc segment counts by its arc and not its chord.
// Each piece between two sample points is tested in the plane it spans with
// the point, so that a polyline off the world plane picks as it is seen.

#include <algorithm>
#include <optional>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Intersect2d.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/PlaneNormal.h"
#include "core/geometry/RenderGeometry.h"
#include "core/geometry/Segment.h"
#include "entities/common/ObjectBox.h"
#include "entities/polyline/PolyLine.h"

namespace {

// KxIntersectLines2d's mode for a crossing within the first segment.
constexpr int kOnFirstSegment = 4;
// KxIsPointOnSegment's 3D test.
constexpr int kSpaceTest = 0;

// How far p lies from piece a-b: 0 on it, the distance from its line when
// the perpendicular foot falls on it, else (loose only) the nearer end.
std::optional<double> PieceDistance(KxPoint3d p, KxPoint3d a, KxPoint3d b, bool strict) {
  if (KxVector normal; KxPlaneFromPoints(p, a, b, normal.x, normal.y, normal.z)) {
    KxMatrix toWorld, toPlane;
    KxgeoRenderGeometry::ExtrusionToOcsMatrix(normal, toWorld);
    KxMatrix::Invert(toWorld, toPlane);
    p = KxMatrix::TransformPoint(toPlane, p);
    a = KxMatrix::TransformPoint(toPlane, a);
    b = KxMatrix::TransformPoint(toPlane, b);
  }
  if (KxIsPointOnSegment(a, b, p, kSpaceTest)) return 0.0;
  const KxPoint3d q = KxPolarPoint(p, KxAngle2d(a, b) + KX_PI_2, 1.0);
  if (KxPoint3d foot; KxIntersectLines2d(kOnFirstSegment, a, b, p, q, foot) != 0) {
    return KxDistancePointToLine(p, a, b);
  }
  if (strict) return std::nullopt;
  return std::min(KxDistance3d(p, a), KxDistance3d(p, b));
}

}  // namespace

int CKxPolyLine::GetSegmentAtPoint(const KxPoint3d& point, double tolerance, bool strict) {
  if (m_splineFlag != kKxSplineStandard) return -1;
  const PointList* samples = CachedSamples();
  if (!samples) return -1;
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  int best = -1;
  double bestDistance = 0.0;
  const PointNode* previous = nullptr;
  for (const PointNode& node : *samples) {
    if (previous) {
      const std::optional<double> distance = PieceDistance(point, KxMatrix::TransformPoint(toWorld, previous->Point()),
                                                           KxMatrix::TransformPoint(toWorld, node.Point()), strict);
      // On equal distances the earlier piece stays.
      if (distance && (best == -1 || bestDistance > *distance)) {
        best = previous->tag - 1;
        bestDistance = *distance;
      }
    }
    previous = &node;
  }
  if (best == -1) return -1;
  best = std::min(best, static_cast<int>(m_vertices.size()) - 1);
  if (strict && bestDistance > tolerance) return -1;
  return best;
}
