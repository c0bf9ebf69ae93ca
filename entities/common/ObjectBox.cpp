/*
 * Turns an entity's raw box into its final extents. A box built in the object plane is widened
 * there and then taken to world, while a box of world points only grows by the pen. Both paths
 * store the result in the cache and in out, even when it is empty.
 */
#include "entities/common/ObjectBox.h"

#include <algorithm>

#include "core/figure/Figure.h"
#include "document/settings/DocumentSettings.h"
#include "entities/common/LineTypePatternBox.h"

void KxWidenObjectBox(const CKxFigure& figure, C_extents& box) {
  KxWidenBox(box, figure.GetThickness(), figure.GetPenWidth());
}

void KxExtrusionFrame(const CKxFigure& figure, KxMatrix& toWorld, KxMatrix& toObject) {
  if (figure.HasDefaultExtrusion()) return;
  KxMatrix::FromExtrusion(figure.GetExtrusion(), toWorld);
  KxMatrix::Invert(toWorld, toObject);
}

int KxFinishObjectBox(const CKxFigure& figure, C_extents box, const KxMatrix& toWorld, C_extents& cached,
                      C_extents& out) {
  if (!box.IsEmpty()) {
    KxWidenObjectBox(figure, box);
    const KxDocumentSettings* settings =
        KxGetLineTypePatternBoxProvider() ? KxDocumentSettings::Of(figure.GetDocument()) : nullptr;
    if (settings) {
      const double pattern = KxLineTypePatternHalfWidth(figure);
      // A half width of 0.5, a figure scale of 2 and a document scale of 3 grow the box by 3.
      if (pattern != 0.0)
        C_extents::Grow(box, pattern * figure.GetLineTypeScale() * settings->GetValues().lineTypeScale);
    }
    // Widening must come first, because the thickness runs along the object z axis.
    if (!figure.HasDefaultExtrusion()) C_extents::Transform(box, toWorld);
  }
  cached = box;
  out = box;
  return box.IsEmpty() ? 0 : 1;
}

bool KxObjectBoxMeasuresAlone() { return KxGetLineTypePatternBoxProvider() == nullptr; }

int KxFinishWorldPointsBox(const CKxFigure& figure, C_extents box, C_extents& cached, C_extents& out) {
  if (!box.IsEmpty()) C_extents::Grow(box, figure.GetPenWidth() / 2.0);
  cached = box;
  out = box;
  return box.IsEmpty() ? 0 : 1;
}
