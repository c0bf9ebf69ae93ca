// The polyline's box, length and area, worked out from its segments on
// each call: no document, cache entity or shared scratch object is needed.

#include <cmath>

#include "core/geometry/Matrix.h"
#include "core/geometry/PolygonArea.h"
#include "entities/common/ObjectBox.h"
#include "entities/polyline/PolyLine.h"

int CKxPolyLine::GetExtents(C_extents& box, BOOL /*filter*/) {
  C_extents& cached = CachedExtents();
  if (!cached.IsEmpty()) {
    box = cached;
    return 1;
  }
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  C_extents result;
  if (m_vertices.size() == 1) {
    C_extents::AddPoint(result, KxMatrix::TransformPoint(toObject, m_vertices.front().GetPoint()));
  }
  for (const KxPolySegment& segment : GetSegments()) segment.AddToBox(result);
  return KxFinishObjectBox(*this, result, toWorld, cached, box);
}

double CKxPolyLine::GetLength() {
  double length = 0.0;
  for (const KxPolySegment& segment : GetSegments()) length += segment.Length();
  return length;
}

double CKxPolyLine::GetArea() {
  if (m_vertices.size() < 2) return 0.0;
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  std::vector<KxPoint3d> polygon;
  polygon.reserve(m_vertices.size());
  for (const PlineVertex& vertex : m_vertices) polygon.push_back(KxMatrix::TransformPoint(toObject, vertex.GetPoint()));
  // The chord from the last vertex to the first closes the polygon either
  // way; only a closed polyline's closing bulge adds its arc.
  double area = KxSignedArea2d(polygon);
  for (const KxPolySegment& segment : GetSegments()) {
    if (segment.IsArc()) area -= std::copysign(segment.ArcSegmentArea(), segment.bulge);
  }
  return area;
}
