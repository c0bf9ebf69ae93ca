// The hatch block an entity tiles its fill with, copied along when the
// entity's references are collected into another set of tables.

#include "core/object/ObList.h"
#include "document/tables/BlockReference.h"
#include "entities/common/fill/FillWord.h"
#include "entities/common/fill/HatchFill.h"
#include "entities/common/fill/HatchFillOwner.h"

LONG KxHatchFill::AddBlocks(CKxObList* target, bool deep) const {
  // Only the bare word: a block fill whose boundary is hidden (75) or drawn
  // the second way (1035) does not count.
  if (m_fillWord != KxFillModeHatchBlock) return 0;
  return KxAddNamedBlock(m_owner.GetFillDocument(), GetHatchBlock(), target, deep);
}

LONG KxHatchFill::AddBlocks(CKxObList* target) const { return AddBlocks(target, target && target->IsOwningObjects()); }
