// The polyline kind: its maker for the entity list, beside its factory.

#include "entities/polyline/PolyLine.h"

#include <utility>
#include <vector>

#include "core/variant/VariantPoints.h"
#include "entities/common/EntityKind.h"
#include "platform/mfc/Array.h"

namespace {

CKxFigure* MakePolyLine(const KxPolyLineValues& values) {
  CArray<PlineVertex> read;
  if (!values.vertexArray || !VariantToPlineVertices(*values.vertexArray, read)) return nullptr;
  std::vector<PlineVertex> vertices(read.GetData(), read.GetData() + read.GetSize());
  return new CKxPolyLine(std::move(vertices));
}

}  // namespace

const KxEntityKind<CKxPolyLine, kxPolyline, KxPolyLineValues> CKxPolyLine::kKind{&MakePolyLine};
