/*
 * Checks bounding boxes grown from points, arcs and bulge segments, and the containment and
 * overlap tests between boxes. An arc adds its two end points and then those axis points its sweep
 * passes, since only there can it reach beyond its ends. The containment tests used here work in
 * the plane and include the edges.
 */
#include "core/geometry/BoxTests.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Constants.h"

namespace {

struct Bounds {
  double minX, minY, maxX, maxY;
};

// Compares the plane bounds only; the callers check the heights themselves where they matter.
void ExpectBounds(const C_extents& box, const Bounds& b, const char* name) {
  EXPECT_FALSE(box.IsEmpty()) << name;
  EXPECT_NEAR(box.minX, b.minX, 1e-9) << name;
  EXPECT_NEAR(box.minY, b.minY, 1e-9) << name;
  EXPECT_NEAR(box.maxX, b.maxX, 1e-9) << name;
  EXPECT_NEAR(box.maxY, b.maxY, 1e-9) << name;
}

TEST(KxBoxExtendArc, AddsEndsAndAxisPointsStrictlyInsideTheSweep) {
  const double h = std::sqrt(0.5);
  const struct {
    const char* name;
    double start, end;
    Bounds bounds;
  } cases[] = {
      {"quarter on the axes: ends only", 0.0, KX_PI_2, {0, 0, 1, 1}},
      {"over the top", KX_PI / 4, 3 * KX_PI / 4, {-h, h, h, 1}},
      {"through angle 0", 7 * KX_PI / 4, KX_PI / 4, {h, -h, 1, h}},
      {"all but the right", KX_PI / 4, 7 * KX_PI / 4, {-1, -1, h, 1}},
  };
  for (const auto& c : cases) {
    C_extents box;
    KxBoxExtendArc({0, 0, 4}, 1.0, c.start, c.end, box);
    ExpectBounds(box, c.bounds, c.name);
    EXPECT_EQ(box.minZ, 4.0) << c.name;
    EXPECT_EQ(box.maxZ, 4.0) << c.name;
  }
}

TEST(KxBoxExtendBulgeSegment, ArcOrStraight) {
  C_extents arc;
  // Bulge 1 gives a half circle with centre (5, 0) and radius 5 below the chord, so the box
  // reaches down to -5 although both ends are at y = 0.
  KxBoxExtendBulgeSegment({0, 0, 2}, {10, 0, 2}, 1.0, arc);
  ExpectBounds(arc, {0, -5, 10, 0}, "lower half circle");
  EXPECT_EQ(arc.minZ, 2.0);

  C_extents straight;
  KxBoxExtendBulgeSegment({0, 0, 0}, {10, 3, 1}, 0.0, straight);
  ExpectBounds(straight, {0, 0, 10, 3}, "straight");
  EXPECT_EQ(straight.maxZ, 1.0);
}

TEST(BoxTests, PointsContainmentAndOverlap) {
  C_extents box;
  // The first point added to an empty box becomes both its minimum and its maximum corner.
  C_extents::AddPoint(box, {1, 2, 3});
  ExpectBounds(box, {1, 2, 1, 2}, "single point");
  C_extents::AddPoint(box, {-1, 5, 0});
  ExpectBounds(box, {-1, 2, 1, 5}, "two points");

  EXPECT_TRUE(C_extents::ContainsPoint2d({1, 5, 99}, box));  // edges included, z ignored
  EXPECT_FALSE(C_extents::ContainsPoint2d({1.01, 3, 0}, box));

  C_extents inner;
  C_extents::AddPoint(inner, {0, 3, 0});
  C_extents::AddPoint(inner, {1, 5, 0});
  // The inner box shares the corner (1, 5) with the outer one, so touching edges still count as
  // inside.
  EXPECT_TRUE(C_extents::IsInside2d(inner, box));
  EXPECT_FALSE(C_extents::IsInside2d(box, inner));

  C_extents apart;
  C_extents::AddPoint(apart, {1, 6, 0});
  C_extents::AddPoint(apart, {4, 8, 0});
  // The first box ends at y = 5 and this one starts at y = 6. Adding (1, 5) below stretches it
  // down to that corner, and a shared corner is enough to intersect.
  EXPECT_FALSE(KxBoxesIntersect(box, apart));
  C_extents::AddPoint(apart, {1, 5, 0});  // now touching at a corner
  EXPECT_TRUE(KxBoxesIntersect(box, apart));
}

}  // namespace
