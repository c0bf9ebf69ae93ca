/*
 * Decides which boundaries are holes by counting, for each, how many of the others contain its
 * first point: an odd count makes a hole. Arcs are first cut into chords, so that one polygon test
 * serves every outline. A single point stands for a whole boundary, so the answer suits boundaries
 * that nest without crossing.
 */
#include "entities/polyhatch/BoundaryNesting.h"

#include <cmath>

#include "core/geometry/Constants.h"
#include "core/geometry/Point3d.h"
#include "entities/polyline/PolyLine.h"

namespace {

constexpr int kArcPieces = 16;

// The closed outline as a polygon: every segment's start, and points along
// each arc in the direction the boundary runs it.
std::vector<KxPoint3d> Outline(const CKxPolyLine& boundary) {
  std::vector<KxPoint3d> polygon;
  const std::vector<KxPolySegment> segments = boundary.GetSegments();
  for (const KxPolySegment& segment : segments) {
    polygon.push_back(segment.start);
    if (!segment.IsArc()) continue;
    double sweep = segment.endAngle - segment.startAngle;
    // An arc running past angle zero comes out negative: 350 to 10 degrees gives -340, then 20.
    if (sweep <= 0.0) sweep += KX_2PI;
    // The arc's end is left out, since it comes in as the next segment's start.
    for (int k = 1; k < kArcPieces; ++k) {
      const double t = static_cast<double>(k) / kArcPieces;
      const double angle = segment.bulge > 0.0 ? segment.startAngle + t * sweep : segment.endAngle - t * sweep;
      polygon.push_back({segment.centre.x + segment.radius * std::cos(angle),
                         segment.centre.y + segment.radius * std::sin(angle), segment.centre.z});
    }
  }
  // An open boundary is closed by the chord back to its first vertex.
  if (!boundary.IsClosed() && !segments.empty()) polygon.push_back(segments.back().end);
  return polygon;
}

// Even-odd crossing test in the x-y plane.
bool IsInside(const KxPoint3d& point, const std::vector<KxPoint3d>& polygon) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const KxPoint3d& a = polygon[i];
    const KxPoint3d& b = polygon[j];
    // One end must be above the point and the other not, so a level edge never reaches the
    // division by its zero height.
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace

std::vector<bool> KxFindHoles(const std::vector<CKxPolyLine*>& boundaries) {
  std::vector<std::vector<KxPoint3d>> outlines;
  outlines.reserve(boundaries.size());
  for (const CKxPolyLine* boundary : boundaries) outlines.push_back(Outline(*boundary));
  std::vector<bool> holes(boundaries.size(), false);
  for (std::size_t i = 0; i < boundaries.size(); ++i) {
    if (outlines[i].empty()) continue;
    const KxPoint3d& place = outlines[i].front();
    bool hole = false;
    for (std::size_t j = 0; j < boundaries.size(); ++j) {
      // Three nested rings flip 0, 1 and 2 times from the outside in, so only the middle one is a
      // hole.
      if (j != i && outlines[j].size() > 2 && IsInside(place, outlines[j])) hole = !hole;
    }
    holes[i] = hole;
  }
  return holes;
}
