// The polyhatch kind: its maker for the entity list, beside its factory.

#include "entities/polyhatch/PolyHatch.h"

#include "entities/common/EntityKind.h"

namespace {

CKxFigure* MakePolyHatch(const KxPolyHatchValues& values) {
  auto* hatch = new CKxPolyHatch;
  hatch->SetDocument(values.document);
  return hatch;
}

}  // namespace

const KxEntityKind<CKxPolyHatch, kxPolyhatch, KxPolyHatchValues> CKxPolyHatch::kKind{&MakePolyHatch};
