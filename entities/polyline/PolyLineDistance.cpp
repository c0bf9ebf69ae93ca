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

}  // namespace

BOOL CKxPolyLine::GetPointAtDist(double distance, KxPoint3d& point) {
  if (!(distance <= GetLength() + kDistanceTolerance)) return FALSE;
  if (IsSplined()) {
    const PointList* samples = CachedSamples();
    if (!samples) return FALSE;
    KxMatrix toWorld, toObject;
    KxExtrusionFrame(*this, toWorld, toObject);
    double walked = 0.0;
    const PointNode* previous = nullptr;
    for (const PointNode& node : *samples) {
      if (previous) {
        const KxPoint3d a = previous->Point();
        const KxPoint3d b = node.Point();
        const double rest = distance - walked;
        const double piece = KxDistance3d(a, b);
        const KxPoint3d* hit = nullptr;
        KxPoint3d along;
        if (std::fabs(rest) <= kDistanceTolerance) {
          hit = &a;
        } else if (std::fabs(rest - piece) <= kDistanceTolerance) {
          hit = &b;
        } else if (piece > rest) {
          along = KxPolarPoint(a, KxAngle2d(a, b), rest);
          hit = &along;
        }
        if (hit) {
          point = KxMatrix::TransformPoint(toWorld, *hit);
          return TRUE;
        }
        walked += piece;
      }
      previous = &node;
    }
    return FALSE;
  }
  double walked = 0.0;
  for (std::size_t i = 0; i < GetSegmentCount(); ++i) {
    KxPolySegment shape;
    GetSegment(static_cast<long>(i), shape);
    const KxObjectRef<CKxFigure> segment = SegmentEntity(i);
    const double length = segment->GetLength();
    double rest = distance - walked;
    if (shape.bulge < 0.0) rest = length - rest;
    if (rest >= 0.0 && rest <= length && segment->GetPointAtDist(rest, point)) return TRUE;
    walked += length;
  }
  return FALSE;
}

BOOL CKxPolyLine::GetDistAtPoint(const KxPoint3d& point, double& distance) {
  if (IsSplined()) return FALSE;
  double walked = 0.0;
  for (std::size_t i = 0; i < GetSegmentCount(); ++i) {
    KxPolySegment shape;
    GetSegment(static_cast<long>(i), shape);
    const KxObjectRef<CKxFigure> segment = SegmentEntity(i);
    const double length = segment->GetLength();
    if (double along = 0.0; segment->GetDistAtPoint(point, along)) {
      distance = walked + (shape.bulge < 0.0 ? length - along : along);
      return TRUE;
    }
    walked += length;
  }
  return FALSE;
}
