#pragma once

#include <algorithm>

#include "core/geometry/Matrix.h"
#include "platform/win32/Types.h"

class CKxObList;
class CObList;
class KxFigureRender;

// Axis-aligned bounding box. While empty is set the coordinates mean nothing.
struct C_extents {
  BYTE empty = 1;
  double minX = 0.0;
  double minY = 0.0;
  double minZ = 0.0;
  double maxX = 0.0;
  double maxY = 0.0;
  double maxZ = 0.0;

  bool IsEmpty() const { return empty != 0; }

  // An empty box takes the point as both corners; otherwise the box grows to it.
  static void AddXYZ(C_extents& box, double x, double y, double z) {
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
  static void AddPoint(C_extents& box, const KxPoint3d& point) { AddXYZ(box, point.x, point.y, point.z); }
  // Edges included; z is not looked at.
  static bool ContainsPoint2d(const KxPoint3d& point, const C_extents& box) {
    return box.minX <= point.x && point.x <= box.maxX && box.minY <= point.y && point.y <= box.maxY;
  }
  // a's x and y ranges both lie within b's, edges included.
  static bool IsInside2d(const C_extents& a, const C_extents& b) {
    return a.minX >= b.minX && a.maxX <= b.maxX && a.minY >= b.minY && a.maxY <= b.maxY;
  }
  // Union into target; an empty box contributes nothing, an empty target
  // becomes a copy of box.
  static void Unite(C_extents& target, const C_extents& box) {
    if (box.IsEmpty()) return;
    if (target.IsEmpty()) {
      target = box;
      return;
    }
    AddXYZ(target, box.minX, box.minY, box.minZ);
    AddXYZ(target, box.maxX, box.maxY, box.maxZ);
  }
  // Overlap in x and y only; touching boxes intersect. The empty flags are
  // the caller's to test.
  static bool Intersects(const C_extents& a, const C_extents& b);
  // Bounds of the eight transformed corners; the identity leaves the box as
  // it is, and an empty box stays empty under any matrix.
  static void Transform(C_extents& box, const KxMatrix& m);
  // out := box taken through the render's current matrix; out is left as it
  // was without a render.
  static void TransformByRender(const KxFigureRender* render, const C_extents& box, C_extents& out);

  // Unites into box the boxes of the list's live, unerased figures (with
  // filter, only the visible ones); figures with an empty box add nothing.
  // The box's own empty flag is the caller's to set.
  static void AddList(C_extents& box, const CKxObList& list, bool filter);
  // The same over a plain list of figure pointers.
  static void AddFigureList(C_extents& box, const CObList& figures, bool filter);
};
