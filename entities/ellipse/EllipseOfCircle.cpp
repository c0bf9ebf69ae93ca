#include "entities/ellipse/EllipseOfCircle.h"

#include "entities/common/fill/HatchFill.h"
#include "entities/ellipse/Ellipse.h"

CKxEllipse* KxEllipseOfCircle(const CKxFigure& source, const KxHatchFill& fill, const KxPoint3d& centre, double radius,
                              double startAngle, double endAngle) {
  auto* ellipse = new CKxEllipse;
  ellipse->CopyProperties(&source);
  ellipse->SetCenterValue(centre);
  ellipse->SetAxesValue(0.0, radius, radius);
  ellipse->SetAnglesValue(startAngle, endAngle);
  ellipse->Fill().CopyFrom(fill);
  return ellipse;
}
