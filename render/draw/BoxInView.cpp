#include "core/geometry/Extents.h"
#include "render/core/Render.h"
#include "render/draw/PenResolution.h"

bool KxDraw::IsBoxInView(KxgeoRender* render, const C_extents& box) {
  if (!render) return false;
  const double p = render->GetPixelSize();
  C_extents b = box;
  const KxMatrix& m = render->CurrentMatrix();
  if (KxMatrix::Classify(m) != 0) C_extents::Transform(b, m);
  const auto& [minX, minY, maxX, maxY] = render->worldWindow;
  const bool outside = b.minX > maxX + p || minY - p > b.maxY || minX - p > b.maxX || b.minY > maxY + p;
  return !outside;
}
