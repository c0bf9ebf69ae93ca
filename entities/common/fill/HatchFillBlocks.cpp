// The hatch block an entity tiles its fill with, copied along when the
// entity's references are collected into another set of tables.

#include "core/figure/Figure.h"
#include "core/object/ObList.h"
#include "document/DataBase.h"
#include "document/settings/TableEntryName.h"
#include "entities/common/fill/HatchFill.h"
#include "entities/common/fill/HatchFillOwner.h"

namespace {

CKxFigure* FindBlock(const CKxObList& blocks, const CString& name) {
  return dynamic_cast<CKxFigure*>(KxFindTableEntry(blocks, name));
}

}  // namespace

LONG KxHatchFill::AddBlocks(CKxObList* target, bool deep) const {
  // Only the bare word: a block fill whose boundary is hidden (75) or drawn
  // the second way (1035) does not count.
  if (!target || m_fillWord != KxFillModeHatchBlock || m_hatchBlock.IsEmpty()) return 0;
  const CQUARNDataBase* document = m_owner.GetFillDocument();
  if (!document) return 0;
  CKxFigure* block = FindBlock(document->GetBlocks(), m_hatchBlock);
  if (!block || FindBlock(*target, m_hatchBlock)) return 0;

  CKxFigure* appended = deep ? block->Clone() : block;
  if (!appended) return 0;
  if (!target->Add(appended)) {
    if (deep) appended->ExternalRelease();
    return 0;
  }
  appended->AddBlocks(target);
  return 1;
}

LONG KxHatchFill::AddBlocks(CKxObList* target) const { return AddBlocks(target, target && target->IsOwningObjects()); }
