/*
 * Carries a figure's common properties through a matrix, either with a frame the caller worked out
 * or with one calculated here.
 */
#include "entities/common/WorldPointsTransform.h"

#include "core/convert/EcsPoints.h"
#include "core/figure/Figure.h"
#include "core/xproperty/XPropertyList.h"

void KxTransformFigureFrame(CKxFigure& figure, const KxEcsFrame& frame, const KxMatrix& m, int flag) {
  figure.SetExtrusionValue(frame.normal);
  figure.SetThicknessValue(figure.GetThickness() * frame.zScale);
  figure.SetPenWidthValue(figure.GetPenWidth() * KxUniformPlaneScale(frame));
  if (figure.HasXProperties()) figure.GetXProperties().TransformBy(m, flag);
}

void KxTransformWorldPointsFrame(CKxFigure& figure, const KxMatrix& m, int flag) {
  // The frame is calculated from the old extrusion, before the call replaces that with the frame's
  // normal.
  KxTransformFigureFrame(figure, KxCalcEcsPoints(figure.GetExtrusion(), m, 0.0, 0.0, 0.0), m, flag);
}
