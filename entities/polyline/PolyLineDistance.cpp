// Distances along the polyline, the segment a point or a distance falls on,
// and the nearest point: all on segment values, with or without a document;
// a splined polyline measures along its sample points.

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geometry/Angle.h"
#include "core/geometry/Matrix.h"
#include "entities/common/ObjectBox.h"
#include "entities/polyline/PolyLine.h"

namespace {

// How far past a segment's end a distance still names that segment.
constexpr double kPastEndAllowance = 1e-4;
// How far off the polyline a point may lie and still have a distance.
constexpr double kOnPolylineTolerance = 1e-6;
// Distances this close to a sample point reach it.
constexpr double kDistanceTolerance = 1e-4;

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

KxPoint3d CKxPolyLine::ToObject(const KxPoint3d& world) const {
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  return KxMatrix::TransformPoint(toObject, world);
}

KxPoint3d CKxPolyLine::ToWorld(const KxPoint3d& object) const {
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  return KxMatrix::TransformPoint(toWorld, object);
}

bool CKxPolyLine::FindSegmentAtPoint(const KxPoint3d& point, long& index, double& along) const {
  if (IsSplined()) return false;
  const KxPoint3d object = ToObject(point);
  const std::vector<KxPolySegment> segments = GetSegments();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    if (segments[i].AlongAt(object, kOnPolylineTolerance, along)) {
      index = static_cast<long>(i);
      return true;
    }
  }
  return false;
}

BOOL CKxPolyLine::GetDistAtPoint(const KxPoint3d& point, double& distance) {
  long index = 0;
  double along = 0.0;
  if (!FindSegmentAtPoint(point, index, along)) return FALSE;
  const std::vector<KxPolySegment> segments = GetSegments();
  for (long i = 0; i < index; ++i) along += segments[static_cast<std::size_t>(i)].Length();
  distance = along;
  return TRUE;
}

BOOL CKxPolyLine::GetPointAtDist(double distance, KxPoint3d& point) {
  if (!(distance <= GetLength() + kPastEndAllowance)) return FALSE;
  if (IsSplined()) {
    const PointList* samples = CachedSamples();
    KxPoint3d along;
    if (!samples || !PointAlongChain(*samples, distance, along)) return FALSE;
    point = ToWorld(along);
    return TRUE;
  }
  // The sum of the lengths may round below the walk's: the allowance also
  // holds past the last segment's end.
  double walked = 0.0;
  const std::vector<KxPolySegment> segments = GetSegments();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const double length = segments[i].Length();
    const double rest = distance - walked;
    const double reach = i + 1 == segments.size() ? length + kPastEndAllowance : length;
    if (rest >= 0.0 && rest <= reach) {
      point = ToWorld(segments[i].PointAt(std::min(rest, length)));
      return TRUE;
    }
    walked += length;
  }
  return FALSE;
}

bool CKxPolyLine::GetNearestPoint(const KxPoint3d& pick, KxPoint3d& out) {
  if (IsSplined()) return false;
  const KxPoint3d object = ToObject(pick);
  double best = std::numeric_limits<double>::infinity();
  bool found = false;
  for (const KxPolySegment& segment : GetSegments()) {
    const KxPoint3d candidate = segment.NearestPoint(object);
    const double distance = KxDistance2d(candidate, object);
    if (distance < best) {
      best = distance;
      out = ToWorld(candidate);
      found = true;
    }
  }
  return found;
}

long CKxPolyLine::GetSegmentAtDist(double distance) const {
  if (IsSplined()) return -1;
  double walked = 0.0;
  const std::vector<KxPolySegment> segments = GetSegments();
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const double length = segments[i].Length();
    if (distance - walked <= length + kPastEndAllowance) return static_cast<long>(i);
    walked += length;
  }
  return -1;
}
