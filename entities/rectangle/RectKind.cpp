// The rect kind: its maker for the entity list, beside its factory.

#include "entities/rectangle/Rect.h"

#include <cmath>

#include "entities/common/EntityKind.h"

namespace {

// A side that is not finite makes no rectangle.
CKxFigure* MakeRect(const KxRectValues& values) {
  if (!std::isfinite(values.width) || !std::isfinite(values.height)) return nullptr;
  return new CKxRect(values.insertionPoint, values.width, values.height);
}

}  // namespace

const KxEntityKind<CKxRect, kxRect, KxRectValues> CKxRect::kKind{&MakeRect};
