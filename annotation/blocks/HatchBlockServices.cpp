/*
 * Connects core's hatch-block conversion to the fill, polyline, block and insert classes through
 * plain function pointers. The callbacks pass figures as CKxFigure, and those that need a concrete
 * class cast to it and fall back to 0, null or no action when the figure is of another kind.
 */
#include "annotation/blocks/HatchBlockServices.h"

#include "annotation/blocks/Block.h"
#include "annotation/inserts/Insert.h"
#include "core/convert/HatchBlocks.h"
#include "core/object/ObjectKind.h"
#include "entities/common/fill/FillMembers.h"
#include "entities/common/fill/FillPattern.h"
#include "entities/polyline/PolyLine.h"

namespace {

int FillMode(const CKxFigure& figure) {
  const auto* filled = dynamic_cast<const KxFillMembers*>(&figure);
  return filled ? filled->Fill().GetFillMode() : 0;
}

int VertexCount(const CKxFigure& figure) {
  const auto* polyline = KxObjectAs<const CKxPolyLine>(&figure);
  return polyline ? static_cast<int>(polyline->GetVertices().size()) : 0;
}

void SwitchOffFill(CKxFigure& figure) {
  if (auto* filled = dynamic_cast<KxFillMembers*>(&figure)) filled->SetFillSettings(0, nullptr, nullptr);
}

// The provider is asked each time: the render layer may install it late.
int GenerateFill(double precision, double minimumLength, int resolution, CKxFigure& figure, CKxObList& out) {
  const KxFillPatternProvider provider = KxGetFillPatternProvider();
  // With no provider installed the result is 0 and out stays as it was.
  return provider ? provider(precision, minimumLength, resolution, figure, out) : 0;
}

CKxFigure* MakeBlock(const CString& name) {
  auto* block = new CKxBlock;
  block->SetNameValue(name);
  return block;
}

CKxFigure* MakeInsert(const CKxFigure& block) {
  const auto* definition = KxObjectAs<const CKxBlock>(&block);
  if (!definition) return nullptr;
  auto* insert = new CKxInsert;
  // The insert is given the block's name, not its pointer, so the name must be set before this
  // call, as MakeBlock does.
  insert->SetBlockNameValue(definition->GetName());
  return insert;
}

}  // namespace

void KxInstallHatchBlockServices() {
  KxSetHatchBlockServices(KxHatchBlockServices{
      .fillMode = &FillMode,
      .vertexCount = &VertexCount,
      .switchOffFill = &SwitchOffFill,
      .generateFill = &GenerateFill,
      .makeBlock = &MakeBlock,
      .makeInsert = &MakeInsert,
  });
}
