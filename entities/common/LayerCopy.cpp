/*
 * Puts an entity's current layer, or a clone of it, into another layer table unless that table
 * already has the name.
 */
#include "entities/common/LayerCopy.h"

#include "core/figure/Figure.h"
#include "core/object/ObjectKind.h"
#include "document/layers/Layer.h"
#include "document/layers/LayerList.h"

LONG KxCopyLayerInto(CKxFigure& entity, CKxObList* target, bool clone) {
  entity.Update();  // drops the cached layer, so that the current name is looked up
  CKxLayer* layer = entity.ResolveLayer();
  auto* layers = KxObjectAs<CKxLayerList>(target);
  if (!layer || !layers) return 0;
  if (layers->FindName(layer->GetLayerName())) return 1;
  if (clone) {
    CKxFigure* copy = layer->Clone();
    // A clone the table did not take is given up here, or its reference would leak.
    if (!layers->Add(copy)) copy->ExternalRelease();
  } else {
    layers->Add(layer);
  }
  return 1;
}
