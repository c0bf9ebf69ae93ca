// Distances along the polyline. Each segment's line or arc measures its own
// part; an arc of a negative bulge runs from the segment's end, so its
// distances are turned round to count from the segment's start.

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Matrix.h"
#include "entities/common/ObjectBox.h"
#include "entities/polyline/PolyLine.h"

namespace {

// Distances this close to a chain point reach it.
constexpr double kDistanceTolerance = 1e-4;

// visit(segment, walked, length, backwards) for each segment in order, as
// its line or arc, with the length walked before it; backwards for an arc
// that runs from the segment's end. Stops at the first visit that answers.
template <class Visit>
bool WalkSegments(const CKxPolyLine& polyline, Visit visit) {
  double walked = 0.0;
  for (std::size_t i = 0; i < polyline.GetSegmentCount(); ++i) {
    KxPolySegment shape;
    polyline.GetSegment(static_cast<long>(i), shape);
    const KxObjectRef<CKxFigure> segment(polyline.MakeSegmentEntity(static_cast<long>(i)));
    const double length = segment->GetLength();
    if (visit(*segment, walked, length, shape.bulge < 0.0)) return true;
    walked += length;
  }
  return false;
}

// The point distance along chain: at a node within the tolerance, else on
// the piece it falls in, in that piece's x-y direction at its first z.
bool PointAlongChain(const PointList& chain, double distance, KxPoint3d& out) {
  double walked = 0.0;
  const PointNode* previous = nullptr;
  for (const PointNode& node : chain) {
    if (previous) {
      const KxPoint3d a = previous->Point();
      const KxPoint3d b = node.Point();
      const double rest = distance - walked;
      const double piece = KxDistance3d(a, b);
      if (std::fabs(rest) <= kDistanceTolerance) {
        out = a;
        return true;
      }
      if (std::fabs(rest - piece) <= kDistanceTolerance) {
        out = b;
        return true;
      }
      if (piece > rest) {
        out = KxPolarPoint(a, KxAngle2d(a, b), rest);
        return true;
      }
      walked += piece;
    }
    previous = &node;
  }
  return false;
}

}  // namespace

BOOL CKxPolyLine::GetPointAtDist(double distance, KxPoint3d& point) {
  if (!(distance <= GetLength() + kDistanceTolerance)) return FALSE;
  if (IsSplined()) {
    const PointList* samples = CachedSamples();
    if (!samples) return FALSE;
    KxMatrix toWorld, toObject;
    KxExtrusionFrame(*this, toWorld, toObject);
    KxPoint3d along;
    if (!PointAlongChain(*samples, distance, along)) return FALSE;
    point = KxMatrix::TransformPoint(toWorld, along);
    return TRUE;
  }
  return WalkSegments(*this, [&](CKxFigure& segment, double walked, double length, bool backwards) {
    const double rest = backwards ? length - (distance - walked) : distance - walked;
    return rest >= 0.0 && rest <= length && segment.GetPointAtDist(rest, point);
  });
}

BOOL CKxPolyLine::GetDistAtPoint(const KxPoint3d& point, double& distance) {
  if (IsSplined()) return FALSE;
  return WalkSegments(*this, [&](CKxFigure& segment, double walked, double length, bool backwards) {
    double along = 0.0;
    if (!segment.GetDistAtPoint(point, along)) return false;
    distance = walked + (backwards ? length - along : along);
    return true;
  });
}
