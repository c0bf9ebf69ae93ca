// The ellipse kind: its maker for the entity list, beside its factory.

#include "entities/ellipse/Ellipse.h"

#include "entities/common/EntityKind.h"

namespace {

CKxFigure* MakeEllipse(const KxEllipseValues& values) {
  auto* ellipse = new CKxEllipse;
  ellipse->SetCenterValue(values.centerPoint);
  ellipse->SetAxesValue(values.majorAngle.value_or(ellipse->GetMajorAngle()), values.majorLength, values.minorLength);
  return ellipse;
}

}  // namespace

const KxEntityKind<CKxEllipse, kxEllipse, KxEllipseValues> CKxEllipse::kKind{&MakeEllipse};
