#pragma once

// Where the circles of two round entities (arcs, circles) cross.

#include <vector>

#include "core/geometry/DoublePoint.h"
#include "core/geometry/Intersect2d.h"
#include "entities/common/IntersectHandOver.h"
#include "entities/common/RoundFrame.h"

// The crossings of the circles of self and other (object-plane points of
// the common extrusion) that the option keeps, onSelf and onOther telling
// whether a point lies on either figure; with swapped the points take the z
// of other's centre. Each kept point is appended in world coordinates; true
// when one was.
template <class OnSelf, class OnOther>
bool KxIntersectRounds(const KxRoundFrame& self, const KxRoundFrame& other, int mode, bool swapped, OnSelf onSelf,
                       OnOther onOther, std::vector<CKxDoublePoint>& points) {
  if (mode < 0 || mode > 3) return false;
  KxPoint3d crossings[2];
  const int count =
      KxIntersectCircles2d(self.centre, self.radius, other.centre, other.radius, crossings[0], crossings[1]);
  bool appended = false;
  for (int i = 0; i < count && i < 2; ++i) {
    KxPoint3d x = crossings[i];
    if (swapped) x.z = other.centre.z;
    if (!KxIntersectAccepts(mode, onSelf(x), onOther(x))) continue;
    points.emplace_back(self.World(x));
    appended = true;
  }
  return appended;
}
