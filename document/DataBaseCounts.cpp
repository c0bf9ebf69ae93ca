// How many objects a drawing holds, for the progress of its file roads.

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "document/DataBase.h"

namespace {

// The entity-list nodes of every live owner (layouts, blocks).
DWORD CountOwnedEntities(const CKxObList& owners) {
  DWORD count = 0;
  for (const CKxFigure& owner : KxLiveMembers<CKxFigure>(owners)) {
    if (const CKxObList* entities = owner.GetEntityList()) count += static_cast<DWORD>(entities->GetCountAll());
  }
  return count;
}

}  // namespace

DWORD CQUARNDataBase::CountDocumentObjects() const {
  if (IsReleased()) return 0;
  DWORD count = static_cast<DWORD>(GetModelEntities().GetCountAll());
  const CKxObList* const tables[] = {&GetLayers(), &GetBlocks(), &GetDimStyles(), &GetTextStyles()};
  for (const CKxObList* table : tables) {
    count += static_cast<DWORD>(table->GetCountAll());
  }
  return count + CountOwnedEntities(GetLayOuts()) + CountOwnedEntities(GetBlocks());
}
