// The hatch block an entity tiles its fill with, copied along when the
// entity's references are collected into another set of tables.

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectKind.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/NamedTableEntry.h"
#include "entities/common/fill/HatchFill.h"
#include "entities/common/fill/HatchFillOwner.h"

namespace {

// The first live member of list named name without regard to case: the
// target may be a plain list (the purge's) rather than a named table.
CKxFigure* FindNamed(const CKxObList& list, const CString& name) {
  for (CKxFigure& member : KxLiveMembers<CKxFigure>(list)) {
    if (KxTableEntryName(&member).CompareNoCase(name.GetString()) == 0) return &member;
  }
  return nullptr;
}

}  // namespace

LONG KxHatchFill::AddBlocks(CKxObList* target, bool deep) const {
  // Only the bare word: a block fill whose boundary is hidden (75) or drawn
  // the second way (1035) does not count.
  if (!target || m_fillWord != KxFillModeHatchBlock || m_hatchBlock.IsEmpty()) return 0;
  const KxDrawingTables* tables = KxDrawingTables::Of(m_owner.GetFillDocument());
  if (!tables) return 0;
  CKxFigure* block = KxObjectAs<CKxFigure>(tables->GetBlocks().FindEntry(m_hatchBlock));
  if (!block || FindNamed(*target, m_hatchBlock)) return 0;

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
