// The circle kind: its maker for the entity list, beside its factory.

#include "entities/circle/Circle.h"

#include "entities/common/EntityKind.h"

namespace {

CKxFigure* MakeCircle(const KxCircleValues& values) { return new CKxCircle(values.centerPoint, values.radius); }

}  // namespace

const KxEntityKind<CKxCircle, kxCircle, KxCircleValues> CKxCircle::kKind{&MakeCircle};
