// Distances along a polyline segment in the direction the polyline runs it:
// an arc of a positive bulge turns counter-clockwise from the start vertex,
// one of a negative bulge clockwise.

#include <algorithm>
#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"
#include "entities/polyline/PolySegment.h"

namespace {

// The direction angle of the start vertex seen from the centre.
double StartDirection(const KxPolySegment& segment) {
  return segment.bulge > 0.0 ? segment.startAngle : segment.endAngle;
}

// The turn from the start direction to the point's, the way the arc runs,
// in [0, 2pi).
double TurnTo(const KxPolySegment& segment, const KxPoint3d& point) {
  double turn = KxAngle2d(segment.centre, point) - StartDirection(segment);
  if (segment.bulge < 0.0) turn = -turn;
  turn = std::fmod(turn, KX_2PI);
  return turn < 0.0 ? turn + KX_2PI : turn;
}

KxPoint3d Between(const KxPoint3d& a, const KxPoint3d& b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// The chord parameter of the foot of point on the segment's line; 0 for a
// segment without length.
double FootParameter(const KxPolySegment& segment, const KxPoint3d& point) {
  const double dx = segment.end.x - segment.start.x;
  const double dy = segment.end.y - segment.start.y;
  const double square = dx * dx + dy * dy;
  if (square == 0.0) return 0.0;
  return ((point.x - segment.start.x) * dx + (point.y - segment.start.y) * dy) / square;
}

}  // namespace

KxPoint3d KxPolySegment::PointAt(double along) const {
  const double length = Length();
  if (!IsArc()) return Between(start, end, length > 0.0 ? along / length : 0.0);
  const double turn = along / radius;
  KxPoint3d point = KxPolarPoint(centre, StartDirection(*this) + (bulge > 0.0 ? turn : -turn), radius);
  point.z = start.z;
  return point;
}

bool KxPolySegment::AlongAt(const KxPoint3d& point, double tolerance, double& along) const {
  const double length = Length();
  if (!IsArc()) {
    const double t = FootParameter(*this, point);
    const double clamped = std::clamp(t, 0.0, 1.0);
    if (KxDistance2d(point, Between(start, end, clamped)) > tolerance) return false;
    along = clamped * length;
    return true;
  }
  if (std::fabs(KxDistance2d(centre, point) - radius) > tolerance) return false;
  const double turned = TurnTo(*this, point) * radius;
  if (turned <= length + tolerance) {
    along = std::min(turned, length);
    return true;
  }
  // Just short of the start, seen the long way round.
  if (KX_2PI * radius - turned <= tolerance) {
    along = 0.0;
    return true;
  }
  return false;
}

KxPoint3d KxPolySegment::NearestPoint(const KxPoint3d& point) const {
  if (!IsArc()) return Between(start, end, std::clamp(FootParameter(*this, point), 0.0, 1.0));
  if (KxDistance2d(centre, point) == 0.0) return start;
  const double along = TurnTo(*this, point) * radius;
  if (along <= Length()) return PointAt(along);
  return KxDistance2d(point, start) <= KxDistance2d(point, end) ? start : end;
}

double KxPolySegment::PieceBulge(double from, double to) const {
  if (!IsArc() || to <= from) return 0.0;
  return std::copysign(std::tan((to - from) / radius / 4.0), bulge);
}
