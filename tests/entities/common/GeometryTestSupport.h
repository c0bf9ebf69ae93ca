#pragma once

// Helpers of the entity geometry tests: the crossings of two figures in a
// stable order, point lists compared within a tolerance, and the object
// snaps of a figure with the kind that found each.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/figure/EntityOperations.h"
#include "core/figure/Figure.h"

namespace quarn::test {

// a's crossings with b (the 2D on-segment test), sorted by x, then y.
inline std::vector<KxPoint3d> Crossings(CKxFigure& a, CKxFigure& b, int mode) {
  std::vector<CKxDoublePoint> found;
  const bool any = dynamic_cast<KxEntityOperations&>(a).IntersectWith(b, mode, found, 1, false, 0);
  EXPECT_EQ(any, !found.empty());
  std::vector<KxPoint3d> points;
  for (const CKxDoublePoint& p : found) points.push_back({p.x, p.y, p.z});
  std::sort(points.begin(), points.end(),
            [](const KxPoint3d& p, const KxPoint3d& q) { return std::abs(p.x - q.x) > 1e-7 ? p.x < q.x : p.y < q.y; });
  return points;
}

inline void ExpectPoints(const std::vector<KxPoint3d>& actual, const std::vector<KxPoint3d>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << i;
    EXPECT_NEAR(actual[i].z, expected[i].z, 1e-6) << i;
  }
}

struct Snap {
  int kind;
  KxPoint3d point;
};

// The figure's snaps in the order it gives them; its result must say
// whether there are any.
inline std::vector<Snap> Snaps(CKxFigure& figure, int mode, const KxPoint3d& pick, const KxPoint3d& reference,
                               int part = 0, const KxMatrix& view = KxMatrix{}) {
  PointList list;
  const bool found = figure.GetOsnapPoints(view, mode, pick, reference, part, list);
  std::vector<Snap> snaps;
  for (const PointNode& node : list) snaps.push_back({node.flag, node.Point()});
  EXPECT_EQ(found, !snaps.empty());
  return snaps;
}

}  // namespace quarn::test
