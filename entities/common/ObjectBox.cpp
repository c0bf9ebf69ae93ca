#include "entities/common/ObjectBox.h"

#include <algorithm>

#include "core/figure/Figure.h"

void KxGrowBox(C_extents& box, double by) {
  box.minX -= by;
  box.minY -= by;
  box.minZ -= by;
  box.maxX += by;
  box.maxY += by;
  box.maxZ += by;
}

void KxWidenObjectBox(const CKxFigure& figure, C_extents& box) {
  const double thickness = figure.GetThickness();
  box.minZ = std::min(box.minZ, box.minZ + thickness);
  box.maxZ = std::max(box.maxZ, box.maxZ + thickness);
  KxGrowBox(box, figure.GetPenWidth() / 2.0);
}
