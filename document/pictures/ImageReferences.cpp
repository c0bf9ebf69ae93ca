/*
 * Walks the live drawing entities and hands on those that dynamic_cast finds to implement
 * KxImageFileReference; the others are passed over.
 */
#include "document/pictures/ImageReferences.h"

#include "core/figure/Figure.h"
#include "document/entities/DrawingEntities.h"
#include "document/pictures/ImageFileReference.h"

void KxVisitImageReferences(const KxDrawingTables& tables, const std::function<void(KxImageFileReference&)>& visit) {
  KxVisitDrawingEntities(tables, KxEntityWalk::kLive, [&](CKxFigure& entity) {
    if (auto* image = dynamic_cast<KxImageFileReference*>(&entity)) visit(*image);
  });
}
