// The polyline's box, length and area, worked out from its segments on
// each call: no document, cache entity or shared scratch object is needed.
// A splined polyline is measured along its sample points instead.

#include <cmath>

#include "core/geometry/Matrix.h"
#include "core/geometry/PolygonArea.h"
#include "entities/common/ActiveSectionClips.h"
#include "entities/common/ObjectBox.h"
#include "entities/polyline/PolyLine.h"
#include "entities/polyline/PolyLineBox.h"

PointList* CKxPolyLine::CachedSamples() {
  std::unique_ptr<PointList>& samples = SamplePoints();
  if (!samples || samples->Empty()) CalcSamplePoints(0.0, 0.0, samples, FALSE);
  return samples.get();
}

int CKxPolyLine::GetExtents(C_extents& box, BOOL /*filter*/) {
  return KeptExtentsOr(box, [&](C_extents& kept) {
    KxMatrix toWorld, toObject;
    KxExtrusionFrame(*this, toWorld, toObject);
    C_extents result;
    if (m_vertices.size() == 1) {
      C_extents::AddPoint(result, KxMatrix::TransformPoint(toObject, m_vertices.front().GetPoint()));
    } else if (IsSplined()) {
      // Its own chain at the default sampling: the box does not follow
      // whatever resolution the view's kept chain was made at.
      std::unique_ptr<PointList> samples;
      CalcSamplePoints(0.0, 0.0, samples, FALSE);
      if (samples) {
        for (const PointNode& node : *samples) C_extents::AddPoint(result, node.Point());
      }
    } else {
      // The segments GetSegment makes. Without an extrusion the object
      // plane is the world's: the points stand as they are, as the identity
      // would give them back.
      result = KxPolySegmentsBox(m_vertices, GetSegmentCount(), HasDefaultExtrusion() ? nullptr : &toObject);
    }
    return KxFinishObjectBox(*this, result, toWorld, kept, box);
  });
}

bool CKxPolyLine::MeasuresAlone() const { return !IsSplined() && KxObjectBoxMeasuresAlone(); }

double CKxPolyLine::GetLength() {
  if (IsSplined()) {
    const PointList* samples = CachedSamples();
    return samples ? samples->Length3d() : 0.0;
  }
  double length = 0.0;
  for (const KxPolySegment& segment : GetSegments()) length += segment.Length();
  return length;
}

double CKxPolyLine::GetArea() {
  if (m_splineFlag != kKxSplineStandard) {
    const PointList* samples = m_vertices.empty() ? nullptr : CachedSamples();
    return samples ? KxPolygonArea2d(*samples) : 0.0;
  }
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

BOOL CKxPolyLine::IsInsideClip(const KxMatrix* matrix) {
  KxMatrix toWorld, toObject;
  KxExtrusionFrame(*this, toWorld, toObject);
  return KxCachedSamplesInsideClips(*this, toWorld, matrix) ? TRUE : FALSE;
}
