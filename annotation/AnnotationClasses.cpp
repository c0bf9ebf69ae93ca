/*
 * Gives the layers below the function pointers by which they reach the annotation classes: object
 * factories by type code, block-table services, hatch services, style font files and table makers.
 * The small adapters in the unnamed namespace fit this layer's functions to the signatures those
 * services take, finding a document's block table through KxDrawingTables.
 * KxRegisterAnnotationClasses installs them all in one call and needs no document to do so.
 */
#include "annotation/AnnotationClasses.h"

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "annotation/blocks/HatchBlockServices.h"
#include "annotation/dimstyles/DimStyleList.h"
#include "annotation/inserts/Insert.h"
#include "annotation/proxy/ProxyExplode.h"
#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/object/ObjectFactory.h"
#include "document/defaults/BlockTableServices.h"
#include "document/fonts/StyleFontFiles.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/TableClasses.h"

namespace {

void LoadAllXrefs(CQUARNDataBase& document, CStringArray* paths) {
  const KxDrawingTables& tables = KxDrawingTables::Of(document);
  // Once the tables are released the block table is not asked for, and paths gains nothing.
  if (!tables.IsReleased()) KxLoadXrefBlocks(tables.GetBlocks(), paths);
}

void RemoveSelfReferences(CQUARNDataBase& document) {
  const KxDrawingTables& tables = KxDrawingTables::Of(document);
  if (!tables.IsReleased()) KxRemoveSelfInserts(tables.GetBlocks());
}

CKxBlock* ExplodeProxyString(KxDocumentInterface& document, std::u16string_view hexText) {
  // The holder gives up the block here, so the caller receives a raw pointer and must see to its
  // release.
  return KxMakeProxyBlock(document, hexText).release();
}

template <class Table, class Entry>
KxNamedTable<Entry>* MakeTable() {
  // Table picks the class that is built, while Entry fixes the return type the maker's slot
  // expects.
  return new Table;
}

}  // namespace

void KxRegisterAnnotationClasses() {
  KxRegisterObjectFactory(kxTypeBlock, &CKxBlock::CreateObject);
  KxRegisterObjectFactory(kxTypeInsert, &CKxInsert::CreateObject);
  KxRegisterObjectFactory(kxTypeTextStyle, &CKxTextStyle::CreateObject);
  KxRegisterObjectFactory(kxTypeDimStyle, &CKxDimStyle::CreateObject);
  CKxText::kKind.Register();
  KxRegisterBlockTableServices(KxBlockTableServices{
      .loadAllXrefs = &LoadAllXrefs,
      .removeSelfReferences = &RemoveSelfReferences,
      .createDefaultDimBlocks = &KxMakeDefaultDimBlocks,
      .explodeProxyString = &ExplodeProxyString,
      .blockObject = [](CKxBlock* block) -> CKxObject* { return block; },
  });
  KxInstallHatchBlockServices();
  KxRegisterStyleFontFiles(&KxTextStyleFontFiles);
  KxRegisterTableClasses(KxTableClasses{
      .makeBlocks = &MakeTable<CKxBlockList, CKxBlock>,
      .makeTextStyles = &MakeTable<CKxTextStyleList, CKxTextStyle>,
      .makeDimStyles = &MakeTable<CKxDimStyleList, CKxDimStyle>,
  });
}
