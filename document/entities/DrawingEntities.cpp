/*
 * Recurses from a drawing's tables down to single entities and hands each to the caller's visit.
 * The table walk feeds the list walks, and these go through one helper that takes an entity's
 * attribute list, if it has one, before the entity itself.
 */
#include "document/entities/DrawingEntities.h"

#include "core/figure/Figure.h"
#include "core/object/ListMembers.h"
#include "document/layers/LayerAttributes.h"
#include "document/tables/DrawingTables.h"

namespace {

void VisitEntity(CKxFigure& entity, KxEntityWalk walk, const KxEntityVisit& visit) {
  if (const auto* insert = dynamic_cast<const KxLayerAttributeOwner*>(&entity)) {
    if (const CKxObList* attributes = insert->GetAttributeList()) KxVisitEntities(*attributes, walk, visit);
  }
  visit(entity);
}

}  // namespace

void KxVisitEntities(const CKxObList& entities, KxEntityWalk walk, const KxEntityVisit& visit) {
  if (walk == KxEntityWalk::kLive) {
    for (CKxFigure& entity : KxLiveMembers<CKxFigure>(entities)) VisitEntity(entity, walk, visit);
  } else {
    for (CKxFigure& entity : KxAllMembers<CKxFigure>(entities)) VisitEntity(entity, walk, visit);
  }
}

void KxVisitOwnedEntities(const CKxObList& owners, KxEntityWalk walk, const KxEntityVisit& visit) {
  // Owners are taken live whatever walk says: under kEveryNode an erased block is still passed by,
  // while erased entities of a live block are visited.
  for (const CKxFigure& owner : KxLiveMembers<CKxFigure>(owners)) {
    if (const CKxObList* entities = owner.GetEntityList()) KxVisitEntities(*entities, walk, visit);
  }
}

void KxVisitDrawingEntities(const KxDrawingTables& tables, KxEntityWalk walk, const KxEntityVisit& visit) {
  if (tables.IsReleased()) return;
  KxVisitEntities(tables.GetModelEntities(), walk, visit);
  KxVisitOwnedEntities(tables.GetLayouts(), walk, visit);
  KxVisitOwnedEntities(tables.GetBlocks(), walk, visit);
}
