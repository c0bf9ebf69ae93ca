/*
 * Checks point-on-segment, point-to-line distance and height interpolation against small tables of
 * hand-worked values.
 */
#include "core/geometry/Segment.h"

#include <gtest/gtest.h>

namespace {

TEST(KxIsPointOnSegment, PlaneAndSpaceModes) {
  const KxPoint3d a{0, 0, 0};
  const KxPoint3d b{10, 0, 0};
  // Mode 1 compares x and y only; modes 0 and 2 also count height, so the same point 3 units above
  // passes in one and fails in the other.
  const struct {
    const char* name;
    KxPoint3d p;
    int mode;
    bool on;
  } cases[] = {
      {"inside, plane", {4, 0, 0}, 1, true},
      {"beyond the end, plane", {10.1, 0, 0}, 1, false},
      {"off the line, plane", {4, 0.1, 0}, 1, false},
      {"above the segment, plane ignores z", {4, 0, 3}, 1, true},
      {"above the segment, space", {4, 0, 3}, 0, false},
      {"inside, space", {4, 0, 0}, 0, true},
      {"at an end, space", {10, 0, 0}, 2, true},
      {"beyond the end, space", {11, 0, 0}, 0, false},
      {"off the line, space", {5, 1, 0}, 0, false},
  };
  for (const auto& c : cases) EXPECT_EQ(KxIsPointOnSegment(a, b, c.p, c.mode), c.on) << c.name;
  EXPECT_TRUE(KxIsPointOnSegment2d(a, b, {5, 0.001, 0}, 1e-3));
  EXPECT_FALSE(KxIsPointOnSegment2d(a, b, {5, 0.1, 0}, 1e-3));
}

TEST(KxDistancePointToLine, InfiniteLineIn3d) {
  const struct {
    KxPoint3d p, a, b;
    double d;
  } cases[] = {
      {{5, 3, 0}, {0, 0, 0}, {10, 0, 0}, 3.0},
      {{20, 0, 4}, {0, 0, 0}, {10, 0, 0}, 4.0},  // beyond the end: the line, not the segment
      {{5, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.0},
      {{3, 4, 0}, {0, 0, 0}, {0, 0, 0}, 5.0},  // no line: distance to a
  };
  for (const auto& c : cases) EXPECT_NEAR(KxDistancePointToLine(c.p, c.a, c.b), c.d, 1e-9);
}

TEST(KxInterpolateZ, ByXThenByYThenConstant) {
  // x runs from 0 to 10, so 5 is halfway and z becomes 5. The point's y is off the segment and has
  // no say.
  KxPoint3d p{5, 0, 99};
  KxInterpolateZ({0, 0, 0}, {10, 5, 10}, p);
  EXPECT_DOUBLE_EQ(p.z, 5.0);
  p = {0, 2, 99};
  // x does not change along this segment, so y decides: 2 of 4 gives half of 8.
  KxInterpolateZ({0, 0, 0}, {0, 4, 8}, p);
  EXPECT_DOUBLE_EQ(p.z, 4.0);
  p = {3, 3, 99};
  // Both ends coincide in plan, leaving no ratio to form, and the first end's z is used.
  KxInterpolateZ({1, 1, 6}, {1, 1, 8}, p);
  EXPECT_DOUBLE_EQ(p.z, 6.0);
}

}  // namespace
