// The line kind: its maker for the entity list, beside its factory.

#include "entities/line/Line.h"

#include "entities/common/EntityKind.h"

namespace {

CKxFigure* MakeLine(const KxLineValues& values) { return new CKxLine(values.startPoint, values.endPoint); }

}  // namespace

const KxEntityKind<CKxLine, kxLine, KxLineValues> CKxLine::kKind{&MakeLine};
