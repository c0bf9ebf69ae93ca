#include "annotation/AnnotationClasses.h"

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "annotation/dimstyles/DimStyleList.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/object/ObjectFactory.h"
#include "document/defaults/BlockTableServices.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/TableClasses.h"

namespace {

void LoadAllXrefs(CQUARNDataBase& document, CStringArray* paths) {
  const KxDrawingTables& tables = KxDrawingTables::Of(document);
  if (!tables.IsReleased()) KxLoadXrefBlocks(tables.GetBlocks(), paths);
}

void RemoveSelfReferences(CQUARNDataBase& document) {
  const KxDrawingTables& tables = KxDrawingTables::Of(document);
  if (!tables.IsReleased()) KxRemoveSelfInserts(tables.GetBlocks());
}

template <class Table, class Entry>
KxNamedTable<Entry>* MakeTable() {
  return new Table;
}

}  // namespace

void KxRegisterAnnotationClasses() {
  KxRegisterObjectFactory(kxTypeBlock, &CKxBlock::CreateObject);
  KxRegisterObjectFactory(kxTypeTextStyle, &CKxTextStyle::CreateObject);
  KxRegisterObjectFactory(kxTypeDimStyle, &CKxDimStyle::CreateObject);
  KxRegisterBlockTableServices(KxBlockTableServices{
      .loadAllXrefs = &LoadAllXrefs,
      .removeSelfReferences = &RemoveSelfReferences,
      .createDefaultDimBlocks = &KxMakeDefaultDimBlocks,
  });
  KxRegisterTableClasses(KxTableClasses{
      .makeBlocks = &MakeTable<CKxBlockList, CKxBlock>,
      .makeTextStyles = &MakeTable<CKxTextStyleList, CKxTextStyle>,
      .makeDimStyles = &MakeTable<CKxDimStyleList, CKxDimStyle>,
  });
}
