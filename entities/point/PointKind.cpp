// The point kind: its maker for the entity list, beside its factory.

#include "entities/point/Point.h"

#include "entities/common/EntityKind.h"

namespace {

CKxFigure* MakePoint(const KxPointValues& values) { return new CKxPoint(values.insertionPoint); }

}  // namespace

const KxEntityKind<CKxPoint, kxPoint, KxPointValues> CKxPoint::kKind{&MakePoint};
