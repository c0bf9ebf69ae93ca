#include "entities/polyline/PolyLineBox.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/Bulge.h"
#include "entities/polyline/PolySegment.h"

namespace {

// What the arc's points may stray from the lens between its chord and the
// chord moved by the sagitta: the centre's direction and the end angles
// snap to 0 within 1e-6 (each moves a point by at most 1e-6 radius), and
// every rounding is far below the 1e-10 of the magnitudes.
constexpr double kSnapRoom = 4e-6;
constexpr double kRoundingRoom = 1e-10;
constexpr double kTinyRoom = 1e-290;

bool Finite(const KxPoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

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
  const double room =
      kSnapRoom * radius +
      kRoundingRoom * (std::fabs(p0.x) + std::fabs(p0.y) + std::fabs(p1.x) + std::fabs(p1.y) + radius + chord) +
      kTinyRoom;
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
    const KxPoint3d to = inObjectPlane((index + 1) % vertices.size());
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

  // An arc skipped lies strictly inside values the straight segments also
  // add, and never first: the box's first point and its least and greatest
  // values, signed zeros included, stay what every segment would give.
  C_extents box;
  from = first;
  for (std::size_t index = 0; index < segmentCount; ++index) {
    const KxPoint3d to = inObjectPlane((index + 1) % vertices.size());
    const double bulge = vertices[index].bulge;
    if (KxIsStraightBulge(bulge)) {
      C_extents::AddPoint(box, from);
      C_extents::AddPoint(box, to);
    } else if (box.IsEmpty() || !(level || (straight.minZ < from.z && from.z < straight.maxZ)) ||
               !KxBulgeArcInside(straight, from, to, bulge)) {
      KxMakePolySegment(from, to, bulge).AddToBox(box);
    }
    from = to;
  }
  return box;
}
