/*
 * Turns a fill into separate entities through an installed provider and hands them to one or two
 * lists. The provider fills a temporary list, and each part then gains a reference for each list
 * that takes it.
 */
#include "entities/common/fill/FillExplode.h"

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "core/object/ObList.h"
#include "core/object/ObjectRef.h"
#include "entities/common/fill/HatchFill.h"

namespace {

KxFillToEntitiesProvider g_provider = nullptr;

}  // namespace

void KxSetFillToEntitiesProvider(KxFillToEntitiesProvider provider) { g_provider = provider; }

KxFillToEntitiesProvider KxGetFillToEntitiesProvider() { return g_provider; }

void KxAddExplodedPart(CKxObject& part, CKxObList* owner, CKxObList& target) {
  if (owner) {
    part.ExternalAddRef();  // the owner list's own reference
    // The reference is taken before Add and given back when Add refuses, so the count matches the
    // lists that really hold the part.
    if (!owner->Add(&part)) part.ExternalRelease();
  }
  part.ExternalAddRef();  // target's
  if (!target.Add(&part)) part.ExternalRelease();
}

void KxExplodeFillLines(CKxFigure& figure, const KxHatchFill& fill, CKxObList& target, LONG addToOwner) {
  if (!figure.GetDocument() || !g_provider) return;
  const KxObjectRef<CKxObList> parts = KxMakeObject<CKxObList>();
  g_provider(figure, fill, *parts);
  CKxObList* owner = addToOwner ? figure.GetOwnerList() : nullptr;
  // The temporary list drops its own references when it goes.
  for (CKxObject& part : KxAllMembers<CKxObject>(*parts)) KxAddExplodedPart(part, owner, target);
}

void KxExplodeFill(CKxFigure& figure, KxHatchFill& fill, CKxObList& target, LONG keep, LONG addToOwner) {
  if (!figure.GetDocument()) return;
  KxExplodeFillLines(figure, fill, target, addToOwner);
  // The word is cleared last, because the provider is given this same fill to work from; the null
  // colours stay as they are.
  if (!keep) fill.SetFillSettings(0, nullptr, nullptr);
}
