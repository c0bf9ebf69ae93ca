// The arc kind: its maker for the entity list, beside its factory.

#include "entities/arc/Arc.h"

#include "entities/common/EntityKind.h"

namespace {

CKxFigure* MakeArc(const KxArcValues& values) {
  return new CKxArc(values.centerPoint, values.radius, values.startAngle, values.endAngle);
}

}  // namespace

const KxEntityKind<CKxArc, kxArc, KxArcValues> CKxArc::kKind{&MakeArc};
