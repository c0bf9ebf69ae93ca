// The polyline under a transformation: its vertices, their bulges under a
// mirror, the fill and the common properties; and its transformed copies.

#include <utility>
#include <vector>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Matrix.h"
#include "entities/common/WorldPointsTransform.h"
#include "entities/polyline/PolyLine.h"

void CKxPolyLine::Transformby(const KxMatrix& m, int flag) {
  if (KxMatrix::Classify(m) == 0) return;
  const KxEcsFrame frame = KxCalcEcsPoints(GetExtrusion(), m, 0.0, 0.0, 0.0);
  Fill().Transformby(m, frame);
  // A mirror runs every arc the other way round.
  const bool mirrored = frame.xScale * frame.yScale < 0.0;
  for (PlineVertex& vertex : m_vertices) {
    vertex.Transform(m);
    if (mirrored) vertex.bulge = -vertex.bulge;
    vertex.flags = 0;
  }
  KxTransformFigureFrame(*this, frame, m, flag);
  CKxFigure::Transformby(m, flag);
  DropGeometry();
}

BOOL CKxPolyLine::CopyTransformed(BOOL uniformScale, const KxMatrix& m, CKxObList* first, CKxObList* second) {
  if (uniformScale || (!HasBulges() && m_splineFlag == kKxSplineStandard)) {
    return CKxFigure::CopyTransformed(uniformScale, m, first, second);
  }
  if (m_splineFlag != kKxSplineStandard) {
    // The drawn shape is what the copy must keep: a plain polyline through
    // the sample points (bulges or a spline over them would bend it again).
    std::vector<KxPoint3d> samples;
    GetSamplePoints(64.0, 0.0, samples);
    std::vector<PlineVertex> vertices;
    vertices.reserve(samples.size());
    for (const KxPoint3d& point : samples) vertices.emplace_back(point, 0.0, 0);
    auto* copy = static_cast<CKxPolyLine*>(Clone());
    copy->SetVerticesValue(std::move(vertices));
    copy->SetSplineFlagValue(kKxSplineStandard);
    AppendTransformedCopy(copy, m, first, second);
    return TRUE;
  }
  // Arcs do not survive a non-uniform scale: each segment copies itself
  // (an arc as an ellipse).
  for (std::size_t i = 0; i < GetSegmentCount(); ++i) SegmentEntity(i)->CopyTransformed(uniformScale, m, first, second);
  return TRUE;
}
