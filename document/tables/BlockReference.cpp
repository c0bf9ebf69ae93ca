#include "document/tables/BlockReference.h"

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObjectKind.h"
#include "document/tables/DrawingTables.h"
#include "document/tables/NamedTableEntry.h"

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

LONG KxAddNamedBlock(KxDocumentInterface* document, const CString& name, CKxObList* target, bool deep) {
  if (!target || name.IsEmpty()) return 0;
  const KxDrawingTables* tables = KxDrawingTables::Of(document);
  if (!tables) return 0;
  CKxFigure* block = KxObjectAs<CKxFigure>(tables->GetBlocks().FindEntry(name));
  if (!block || FindNamed(*target, name)) return 0;

  CKxFigure* appended = deep ? block->Clone() : block;
  if (!appended) return 0;
  if (!target->Add(appended)) {
    if (deep) appended->ExternalRelease();
    return 0;
  }
  appended->AddBlocks(target);
  return 1;
}
