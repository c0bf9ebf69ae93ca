/*
 * Turns a vertex pair and its bulge into a segment value and measures it, choosing between line
 * and arc formulas by whether the bulge is 0.
 */
#include "entities/polyline/PolySegment.h"

#include <cmath>

#include "core/geometry/Bulge.h"
#include "entities/common/ArcBox.h"

KxPolySegment KxMakePolySegment(const KxPoint3d& start, const KxPoint3d& end, double bulge) {
  KxPolySegment segment;
  segment.start = start;
  segment.end = end;
  if (BulgeToArc(bulge, start, end, segment.centre, segment.radius, segment.startAngle, segment.endAngle)) {
    segment.bulge = bulge;
    // The arc lies in the plane of its start vertex.
    segment.centre.z = start.z;
  }
  return segment;
}

double KxPolySegment::Length() const {
  if (!IsArc()) return KxDistance3d(start, end);
  return radius * 4.0 * std::atan(std::fabs(bulge));
}

double KxPolySegment::ArcSegmentArea() const {
  if (!IsArc()) return 0.0;
  const double half = 2.0 * std::atan(std::fabs(bulge));
  const double chord = KxDistance2d(start, end);
  // The sector less the triangle under the chord, half being half the sweep. Past a half circle
  // the cosine turns negative and the triangle is added. Bulge 1 with radius 1 gives pi / 2.
  return radius * radius * half - chord * radius * std::cos(half) / 2.0;
}

void KxPolySegment::AddToBox(C_extents& box) const {
  if (IsArc()) {
    KxAddArcToBox(box, centre, radius, startAngle, endAngle);
  } else {
    C_extents::AddPoint(box, start);
    C_extents::AddPoint(box, end);
  }
}
