// The block table's services that the document's roads and default tables
// use: adding a block by name, the dimension arrowhead blocks and the
// external-reference pass after a drawing has been read.

#include <array>

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "core/DocumentInterface.h"
#include "core/color/EntityColor.h"
#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "document/defaults/DefaultTables.h"
#include "document/entities/EntityMakers.h"
#include "document/entities/EntitySettingsTargets.h"
#include "document/tables/NamedTableEntry.h"
#include "document/xref/ExternalReferences.h"
#include "document/xref/ReferencedFiles.h"
#include "platform/com/Variant.h"
#include "platform/mfc/StringArray.h"

namespace {

// The arrowhead: a triangle with its tip at the origin and its base on
// x = -1, 0.333 wide, closed back at the tip.
constexpr std::array<double, 12> kArrowHeadVertices = {0.0,  0.0,    0.0, -1.0, -0.1665, 0.0,
                                                       -1.0, 0.1665, 0.0, 0.0,  0.0,     0.0};

// Until the polyline kind is linked in there is nothing to draw the arrow
// with and the block stays empty. The triangle is filled solid in the
// block's colour.
void AddArrowHead(CKxBlock& block) {
  const KxEntityMaker<KxPolyLineValues> make = KxFindEntityMaker<KxPolyLineValues>();
  if (!make) return;
  CVariant vertices;
  if (!DoublesToVariant(*vertices.ptr(), kArrowHeadVertices.data(), kArrowHeadVertices.size(), VT_R8)) return;
  KxObjectRef<CKxFigure> arrow(make(KxPolyLineValues{.vertexArray = &vertices.get()}));
  if (!arrow) return;
  // Solid; a new fill colour is by layer already.
  if (auto* filled = dynamic_cast<KxFilledEntity*>(arrow.get())) filled->SetFillSettings(1, nullptr, nullptr);
  arrow->SetLayerNameText(kKxDefaultLayerName);
  arrow->PenColor().SetByBlock();
  arrow->SetPenStyle(0);
  arrow->SetPenWidth(0.0);
  arrow->Update();
  if (block.GetEntities().Add(arrow.get())) arrow.release();
}

// The drawing whose child list holds the external references of a drawing
// with a control: the one the control shows. A document knows only its root,
// which is that drawing for every document the control's roads read. Null
// for a document that is no drawing or has no control.
KxReferencedFiles* ShownDrawing(KxDocumentInterface* document) {
  if (!document || !document->HasControl()) return nullptr;
  return KxReferencedFiles::Of(KxExternalReferences::RootOf(document));
}

// A new block of the table's entry document joins the table; null when the
// append fails. The default blocks are no change of a drawing: no modified
// mark.
CKxBlock* AppendBlock(KxNamedTable<CKxBlock>& table, const CString& name) {
  auto block = KxMakeObject<CKxBlock>();
  if (KxDocumentInterface* document = table.GetEntryDocument()) block->SetDocument(document);
  block->SetNameValue(name);
  if (!table.Add(block.get())) return nullptr;
  return block.release();
}

// A block of that name, or an entry standing in for one (made before the
// block class was registered): either keeps its place.
bool HasBlockEntry(const KxNamedTable<CKxBlock>& table, const CString& name) {
  return table.FindName(name) || table.FindEntry(name);
}

}  // namespace

CKxBlock* KxAddBlock(KxNamedTable<CKxBlock>& table, const CString& name, const KxPoint3d& origin) {
  return table.FindOrAdd(name, [&](CKxBlock& block) {
    block.SetNameValue(name);
    block.SetOriginValue(origin);
  });
}

// The default entries of a drawing are no change of it: no modified mark.
void KxMakeDefaultDimBlocks(KxNamedTable<CKxBlock>& table) {
  if (!table.GetDocument()) return;
  if (!HasBlockEntry(table, kKxDefaultDimBlockName)) {
    if (CKxBlock* block = AppendBlock(table, kKxDefaultDimBlockName)) AddArrowHead(*block);
  }
  if (!HasBlockEntry(table, kKxNoneDimBlockName)) AppendBlock(table, kKxNoneDimBlockName);
}

void KxLoadXrefBlocks(const KxNamedTable<CKxBlock>& table, CStringArray* paths) {
  for (CKxBlock& block : table.Entries()) {
    if (!block.IsXref()) continue;
    KxReferencedFiles* shown = ShownDrawing(block.GetDocument());
    if (!shown) continue;
    block.ClearEntities();
    const POSITION child = shown->AddXRefDocument(block.GetXrefPath());
    if (child && paths) paths->Add(block.GetXrefPath());
  }
}

void KxRemoveSelfInserts(KxNamedTable<CKxBlock>& /*table*/) {}

CKxBlock* CKxBlockList::AddBlock(const CString& name, const KxPoint3d& origin) {
  return KxAddBlock(*this, name, origin);
}
void CKxBlockList::CreateDefaultDimBlocks() { KxMakeDefaultDimBlocks(*this); }
void CKxBlockList::LoadAllXrefs(CStringArray* paths) { KxLoadXrefBlocks(*this, paths); }
void CKxBlockList::RemoveSelfReferences() { KxRemoveSelfInserts(*this); }
