#include "core/geometry/Extents.h"

#include <algorithm>

#include "core/geometry/RenderGeometry.h"

void C_extents::AddXYZ(C_extents& box, double x, double y, double z) {
  if (box.IsEmpty()) {
    box.minX = box.maxX = x;
    box.minY = box.maxY = y;
    box.minZ = box.maxZ = z;
    box.empty = 0;
    return;
  }
  box.minX = std::min(box.minX, x);
  box.minY = std::min(box.minY, y);
  box.minZ = std::min(box.minZ, z);
  box.maxX = std::max(box.maxX, x);
  box.maxY = std::max(box.maxY, y);
  box.maxZ = std::max(box.maxZ, z);
}

void C_extents::Grow(C_extents& box, double by) {
  box.minX -= by;
  box.minY -= by;
  box.minZ -= by;
  box.maxX += by;
  box.maxY += by;
  box.maxZ += by;
}

void C_extents::Unite(C_extents& target, const C_extents& box) {
  if (box.IsEmpty()) return;
  if (target.IsEmpty()) {
    target = box;
    return;
  }
  AddXYZ(target, box.minX, box.minY, box.minZ);
  AddXYZ(target, box.maxX, box.maxY, box.maxZ);
}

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
