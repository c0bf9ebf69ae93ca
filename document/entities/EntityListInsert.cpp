// InsertBlock: the insert of the block Name stands for (InsertBlockRules.h),
// with the document's layer, colour and pen style and the block's attributes.

#include "core/figure/Figure.h"
#include "core/variant/VariantPoints.h"
#include "document/entities/EntityList.h"
#include "document/entities/EntityMakers.h"
#include "document/entities/EntitySettingsTargets.h"
#include "document/entities/InsertBlockRules.h"
#include "document/tables/DrawingTables.h"

IDispatch* CKxEntityList::InsertBlock(const VARIANT& insertionPoint, const CString& name, double xscale, double yscale,
                                      double rotation, bool append) {
  KxInsertValues values;
  // A scale of 0 is read as not given and becomes 1; a negative one stays as it is.
  values.xscale = xscale == 0.0 ? 1.0 : xscale;
  values.yscale = yscale == 0.0 ? 1.0 : yscale;
  values.rotation = rotation;
  // Tested before the name is resolved, as resolving may import a drawing file: a bad point must
  // leave the document unchanged.
  if (!VariantToPoint(insertionPoint, values.insertionPoint)) return nullptr;

  KxDrawingTables* tables = KxDrawingTables::Of(GetDocument());
  auto* blocks = tables && !tables->IsReleased() ? dynamic_cast<KxInsertBlockTable*>(&tables->GetBlocks()) : nullptr;
  if (!KxResolveInsertBlock(blocks, name, values.blockName)) return nullptr;

  const KxEntityMaker<KxInsertValues> maker = KxFindEntityMaker<KxInsertValues>();
  CKxFigure* entity = maker ? maker(values) : nullptr;
  if (!entity) return nullptr;
  // Finish is not used because the attributes have to be made between its two steps: after the
  // insert has its layer, colour and pen style, and before it joins the list.
  ApplyActiveSettings(*entity, true);
  if (auto* insert = dynamic_cast<KxAttributedInsert*>(entity)) insert->CreateAttributes();
  return Append(entity, append);
}
