/*
 * Tests whether a box, first taken through the current matrix unless that is identity, meets the
 * world window within a pixel; a null render gives false.
 */
#include "core/geometry/Extents.h"
#include "render/core/Render.h"
#include "render/draw/PenResolution.h"

bool KxDraw::IsBoxInView(KxgeoRender* render, const C_extents& box) {
  if (!render) return false;
  const double p = render->GetPixelSize();
  C_extents b = box;
  if (!render->CurrentMatrixIsIdentity()) C_extents::Transform(b, render->CurrentMatrix());
  const auto& [minX, minY, maxX, maxY] = render->worldWindow;
  const bool outside = b.minX > maxX + p || minY - p > b.maxY || minX - p > b.maxX || b.minY > maxY + p;
  return !outside;
}
