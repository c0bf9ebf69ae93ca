// The text kind: its maker for the entity list, beside its factory. The
// list then gives the new text the document's style, height and
// justification.

#include "annotation/text/Text.h"
#include "entities/common/EntityKind.h"

namespace {

CKxFigure* MakeText(const KxTextValues& values) { return new CKxText(values.insertionPoint, values.textString); }

}  // namespace

const KxEntityKind<CKxText, kxText, KxTextValues> CKxText::kKind{&MakeText};
