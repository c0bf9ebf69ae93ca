#include "annotation/AnnotationClasses.h"

#include "annotation/blocks/Block.h"
#include "annotation/blocks/BlockList.h"
#include "annotation/dimstyles/DimStyle.h"
#include "annotation/textstyles/TextStyle.h"
#include "core/object/ObjectFactory.h"
#include "document/DataBase.h"
#include "document/defaults/BlockTableServices.h"

namespace {

void LoadAllXrefs(CQUARNDataBase& document, CStringArray* paths) {
  if (!document.IsReleased()) KxLoadXrefBlocks(document.GetBlocks(), paths);
}

void RemoveSelfReferences(CQUARNDataBase& document) {
  if (!document.IsReleased()) KxRemoveSelfInserts(document.GetBlocks());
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
}
