#include "entities/polyline/PolyLineBox.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/geometry/Arc.h"
#include "core/geometry/Bulge.h"
#include "entities/common/ArcBox.h"
#include "entities/polyline/PolySegment.h"

namespace {

// What the arc's points may stray from the lens between its chord and the
// chord moved by the sagitta, and its end points from its vertices: the
// centre's direction and the end angles snap to 0 within 1e-6 (each moves
// a point by at most 1e-6 radius), and every rounding is far below the
// 1e-10 of the magnitudes.
constexpr double kSnapRoom = 4e-6;
constexpr double kRoundingRoom = 1e-10;
constexpr double kTinyRoom = 1e-290;
// A direction this far from the axes, as a share of its size, has its
// atan2 inside its quadrant, 1e-4 clear of either end.
constexpr double kAxisRoom = 1e-4;

bool Finite(const KxPoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

double Room(const KxPoint3d& p0, const KxPoint3d& p1, double radius) {
  return kSnapRoom * radius +
         kRoundingRoom * (std::fabs(p0.x) + std::fabs(p0.y) + std::fabs(p1.x) + std::fabs(p1.y) + radius) + kTinyRoom;
}

bool PointInside(const C_extents& box, const KxPoint3d& p, double room) {
  return box.minX < p.x - room && p.x + room < box.maxX && box.minY < p.y - room && p.y + room < box.maxY;
}

// The quadrant of a direction, 0 to 3 counter-clockwise from +x, when it
// lies clear of the axes; -1 otherwise.
int QuadrantOf(double dx, double dy) {
  const double size = std::fabs(dx) + std::fabs(dy);
  if (!(std::fabs(dx) > kAxisRoom * size && std::fabs(dy) > kAxisRoom * size)) return -1;
  if (dy > 0.0) return dx > 0.0 ? 0 : 1;
  return dx < 0.0 ? 2 : 3;
}

// The axis extremes strictly inside the counter-clockwise sweep from the
// direction of from to that of to about centre, as KxAddArcToBox finds them
// from the directions' angles; none when signs cannot tell (a direction
// near an axis, or both in one quadrant and near each other).
std::optional<unsigned> QuadrantsBetween(const KxPoint3d& centre, const KxPoint3d& from, const KxPoint3d& to) {
  // The differences KxAngle2d takes the angles of.
  const double ux = from.x - centre.x;
  const double uy = from.y - centre.y;
  const double vx = to.x - centre.x;
  const double vy = to.y - centre.y;
  const int first = QuadrantOf(ux, uy);
  const int last = QuadrantOf(vx, vy);
  if (first < 0 || last < 0) return std::nullopt;
  if (first == last) {
    // Within the quadrant, or all the way round past every axis.
    const double cross = ux * vy - uy * vx;
    if (!(std::fabs(cross) > kAxisRoom * (std::fabs(ux) + std::fabs(uy)) * (std::fabs(vx) + std::fabs(vy)))) {
      return std::nullopt;
    }
    return cross > 0.0 ? 0u : 0xFu;
  }
  unsigned quadrants = 0;
  for (int axis = first + 1;; ++axis) {
    quadrants |= 1u << (axis % 4);
    if (axis % 4 == last) return quadrants;
  }
}

// What KxMakePolySegment(from, to, bulge).AddToBox adds but for end points
// strictly inside inner: their angles and sines are not worked out when
// signs tell which axis extremes the arc passes.
void AddArc(C_extents& box, const C_extents& inner, const KxPoint3d& from, const KxPoint3d& to, double bulge) {
  KxPoint3d centre;
  double radius = 0.0;
  if (!KxBulgeCentre(bulge, from, to, centre, radius)) {
    // The segment is straight after all.
    C_extents::AddPoint(box, from);
    C_extents::AddPoint(box, to);
    return;
  }
  // The arc lies in the plane of its start vertex.
  centre.z = from.z;
  const bool reversed = !(bulge > 0.0);
  const KxPoint3d& start = reversed ? to : from;
  const KxPoint3d& end = reversed ? from : to;
  const double room = Room(from, to, radius);
  // Ends at different heights leave the vertices off the circle, whose
  // radius takes the chord in space.
  if (from.z == to.z && std::isfinite(room) && Finite(centre) && PointInside(inner, start, room) &&
      PointInside(inner, end, room)) {
    if (const std::optional<unsigned> quadrants = QuadrantsBetween(centre, start, end)) {
      KxAddQuadrantPointsToBox(box, centre, radius, *quadrants);
      return;
    }
  }
  double startAngle = 0.0;
  double endAngle = 0.0;
  KxArcEndAngles(centre, from, to, reversed, startAngle, endAngle);
  KxAddArcToBox(box, centre, radius, startAngle, endAngle);
}

}  // namespace

bool KxBulgeArcInside(const C_extents& box, const KxPoint3d& p0, const KxPoint3d& p1, double bulge) {
  if (box.IsEmpty() || !(std::fabs(bulge) <= 1.0) || p0.z != p1.z || !Finite(p0) || !Finite(p1)) return false;
  const double dx = p1.x - p0.x;
  const double dy = p1.y - p0.y;
  const double chord = std::sqrt(dx * dx + dy * dy);
  const double sagitta = std::fabs(bulge) * chord / 2.0;
  const double halfChord = chord / 2.0;
  const double radius = sagitta > 0.0 ? (halfChord * halfChord + sagitta * sagitta) / (2.0 * sagitta) : 0.0;
  // A minor arc lies between its chord and the chord moved by the sagitta
  // to the side the arc turns away from its centre.
  const double ox = dy * bulge / 2.0;
  const double oy = -dx * bulge / 2.0;
  const double room = Room(p0, p1, radius);
  if (!std::isfinite(room)) return false;
  const double lowX = std::min({p0.x, p1.x, p0.x + ox, p1.x + ox}) - room;
  const double highX = std::max({p0.x, p1.x, p0.x + ox, p1.x + ox}) + room;
  const double lowY = std::min({p0.y, p1.y, p0.y + oy, p1.y + oy}) - room;
  const double highY = std::max({p0.y, p1.y, p0.y + oy, p1.y + oy}) + room;
  return box.minX < lowX && highX < box.maxX && box.minY < lowY && highY < box.maxY;
}

C_extents KxPolySegmentsBox(std::span<const PlineVertex> vertices, std::size_t segmentCount, const KxMatrix* toObject) {
  const auto inObjectPlane = [&](std::size_t index) {
    const KxPoint3d point = vertices[index].GetPoint();
    return toObject ? KxMatrix::TransformPoint(*toObject, point) : point;
  };
  // First what the straight segments add, in order: without an arc that is
  // the box.
  C_extents straight;
  bool arcs = false;
  // Every vertex at one height: the box's heights are then its first
  // point's, whatever is passed over.
  bool level = true;
  const KxPoint3d first = segmentCount ? inObjectPlane(0) : KxPoint3d{};
  KxPoint3d from = first;
  for (std::size_t index = 0; index < segmentCount; ++index) {
    const KxPoint3d to = inObjectPlane(index + 1 < vertices.size() ? index + 1 : 0);
    level = level && to.z == first.z;
    if (KxIsStraightBulge(vertices[index].bulge)) {
      C_extents::AddPoint(straight, from);
      C_extents::AddPoint(straight, to);
    } else {
      arcs = true;
    }
    from = to;
  }
  if (!arcs) return straight;

  // An arc or end point passed over lies strictly inside values the
  // straight segments also add, and never first: the box's first point and
  // its least and greatest values, signed zeros included, stay what every
  // segment would give.
  C_extents box;
  from = first;
  for (std::size_t index = 0; index < segmentCount; ++index) {
    const KxPoint3d to = inObjectPlane(index + 1 < vertices.size() ? index + 1 : 0);
    const double bulge = vertices[index].bulge;
    if (KxIsStraightBulge(bulge)) {
      C_extents::AddPoint(box, from);
      C_extents::AddPoint(box, to);
    } else if (box.IsEmpty() || !(level || (straight.minZ < from.z && from.z < straight.maxZ))) {
      KxMakePolySegment(from, to, bulge).AddToBox(box);
    } else if (!KxBulgeArcInside(straight, from, to, bulge)) {
      AddArc(box, straight, from, to, bulge);
    }
    from = to;
  }
  return box;
}
