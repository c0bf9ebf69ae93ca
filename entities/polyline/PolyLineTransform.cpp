// The polyline under a transformation: its vertices, their bulges under a
// mirror, the fill and the common properties.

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
