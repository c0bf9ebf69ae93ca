// The explode of hatches: every fill of the drawing as a block of separate
// entities, for readers that cannot show fills.

#include "core/convert/HatchBlocks.h"
#include "core/object/ListMembers.h"
#include "document/DataBase.h"
#include "document/entities/EntityList.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "document/tables/DrawingTables.h"

namespace {

// The explode's walk: the Model's entities, each layout's, each block's.
LONG ExplodeHatches(CQUARNDataBase& document, const CString& prefix, int mode) {
  const KxDrawingTables& tables = KxDrawingTables::Of(document);
  if (tables.IsReleased()) return 0;
  const auto made = KxMakeObject<CKxObList>(10);
  LONG count = tables.GetModelEntities().ExplodeHatchesToBlocks(prefix, *made, mode);
  for (CKxLayOut& layout : KxLiveMembers<CKxLayOut>(tables.GetLayouts())) {
    count += layout.GetEntities().ExplodeHatchesToBlocks(prefix, *made, mode);
  }
  for (CKxFigure& block : KxLiveMembers<CKxFigure>(tables.GetBlocks())) {
    if (CKxObList* entities = block.GetEntityList()) count += entities->ExplodeHatchesToBlocks(prefix, *made, mode);
  }
  // Only now, so that the walk above never met them.
  for (CKxFigure& block : KxAllMembers<CKxFigure>(*made)) KxMarkHatchObject(block);
  KxMoveMembersToTail(*made, tables.GetBlocks());
  if (count > 0) document.SetModifiedFlag(TRUE);
  return count;
}

}  // namespace

LONG CQUARNDataBase::ExplodeHatchesDXF12(const CString& prefix) { return ExplodeHatches(*this, prefix, 1); }

LONG CQUARNDataBase::ExplodeHatchesKeep(const CString& prefix) { return ExplodeHatches(*this, prefix, 0); }
