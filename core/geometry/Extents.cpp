#include "core/geometry/Extents.h"

#include <algorithm>

#include "core/geometry/RenderGeometry.h"

bool C_extents::Intersects(const C_extents& a, const C_extents& b) {
  return !(a.minX > b.maxX || b.minY > a.maxY || b.minX > a.maxX || a.minY > b.maxY);
}

void C_extents::Transform(C_extents& box, const KxMatrix& m) {
  // Transforming an empty box would turn its meaningless corners into a real
  // box at the matrix's offset, so it stays empty.
  if (KxMatrix::Classify(m) == 0 || box.IsEmpty()) return;
  const KxPoint3d corners[8] = {
      {box.minX, box.minY, box.minZ}, {box.maxX, box.minY, box.minZ}, {box.maxX, box.maxY, box.minZ},
      {box.minX, box.maxY, box.minZ}, {box.minX, box.minY, box.maxZ}, {box.maxX, box.minY, box.maxZ},
      {box.maxX, box.maxY, box.maxZ}, {box.minX, box.maxY, box.maxZ},
  };
  C_extents bounds;
  for (const KxPoint3d& corner : corners) {
    KxPoint3d image;
    KxgeoRenderGeometry::TransformPoint(m, corner, image);
    AddXYZ(bounds, image.x, image.y, image.z);
  }
  box = bounds;
}
