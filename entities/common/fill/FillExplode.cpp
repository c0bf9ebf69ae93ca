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

void KxExplodeFill(CKxFigure& figure, KxHatchFill& fill, CKxObList& target, LONG keep, LONG addToOwner) {
  if (!figure.GetDocument()) return;
  if (g_provider) {
    const KxObjectRef<CKxObList> parts = KxMakeObject<CKxObList>();
    g_provider(figure, fill, *parts);
    CKxObList* owner = addToOwner ? figure.GetOwnerList() : nullptr;
    for (CKxObject& member : KxAllMembers<CKxObject>(*parts)) {
      CKxObject* part = &member;
      if (owner) {
        part->ExternalAddRef();  // the owner list's own reference
        if (!owner->Add(part)) part->ExternalRelease();
      }
      part->ExternalAddRef();  // target's; the temporary list drops its own
      if (!target.Add(part)) part->ExternalRelease();
    }
  }
  if (!keep) fill.SetFillSettings(0, nullptr, nullptr);
}
