#include "entities/common/WorldPointsTransform.h"

#include "core/convert/EcsPoints.h"
#include "core/figure/Figure.h"
#include "core/xproperty/XPropertyList.h"

void KxTransformWorldPointsFrame(CKxFigure& figure, const KxMatrix& m, int flag) {
  const KxEcsFrame frame = KxCalcEcsPoints(figure.GetExtrusion(), m, 0.0, 0.0, 0.0);
  figure.SetExtrusionValue(frame.normal);
  figure.SetThicknessValue(figure.GetThickness() * frame.zScale);
  figure.SetPenWidthValue(figure.GetPenWidth() * KxUniformPlaneScale(frame));
  if (figure.HasXProperties()) figure.GetXProperties().TransformBy(m, flag);
}
