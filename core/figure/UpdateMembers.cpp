#include "core/figure/UpdateMembers.h"

#include "core/figure/Figure.h"
#include "core/object/ObList.h"
#include "core/object/ObjectKind.h"

void KxUpdateMembers(const CKxObList& list) {
  if (!list.MembersMayNeedUpdate()) return;
  const kxCObList& members = list.GetMembers();
  // The next node is taken before the member is updated, which may let
  // itself go from the list.
  for (POSITION pos = members.GetHeadPosition(); pos;) {
    auto* member = static_cast<CKxObject*>(members.GetNext(pos));
    // Asked first: most members of a drawing just read have nothing to drop.
    if (member->IsDeleted() || !member->NeedsUpdate()) continue;
    if (auto* figure = KxObjectAs<CKxFigure>(member)) figure->Update();
  }
}
