/*
 * Checks ellipse geometry, mostly on half axes 2 and 1 so that results can be worked out by hand.
 * Angles are measured in the ellipse's own frame, from its major axis, so a rotation has to be
 * taken off a world point before its angle is compared with a sweep. Equal start and end angles
 * stand for the whole ellipse.
 */
#include "core/geometry/Ellipse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Constants.h"

namespace {

// The angle is the true polar angle, not the ellipse parameter. At pi/4 x equals y, so x^2/4 + x^2
// = 1 gives 2/sqrt(5), about 0.894; the parameter pi/4 would give (1.414, 0.707) instead.
TEST(KxEllipseRadiusAtAngle, PolarPointByQuadrant) {
  const struct {
    double angle;
    double x, y;
  } cases[] = {
      {0.0, 2, 0},
      {KX_PI, -2, 0},
      {KX_PI_2 + 1e-9, 0, 1},
      {KX_3PI_2 + 1e-9, 0, -1},
      {KX_PI / 4, 2 / std::sqrt(5.0), 2 / std::sqrt(5.0)},
      {3 * KX_PI / 4, -2 / std::sqrt(5.0), 2 / std::sqrt(5.0)},
      {5 * KX_PI / 4, -2 / std::sqrt(5.0), -2 / std::sqrt(5.0)},
      {-KX_PI / 4, 2 / std::sqrt(5.0), -2 / std::sqrt(5.0)},  // normalised first
  };
  for (const auto& c : cases) {
    double r = 0, x = 0, y = 0;
    KxEllipseRadiusAtAngle(c.angle, {}, 0.0, 2.0, 1.0, r, x, y);
    EXPECT_NEAR(x, c.x, 1e-7) << c.angle;
    EXPECT_NEAR(y, c.y, 1e-7) << c.angle;
    EXPECT_NEAR(r, std::hypot(c.x, c.y), 1e-7) << c.angle;
  }
}

TEST(KxEllipseFrame, RoundTripAndArcEnds) {
  double u = 0, v = 0, x = 0, y = 0;
  KxWorldToEllipseFrame(3, 4, 1, 1, 0.5, u, v);
  KxEllipseFrameToWorld(u, v, 1, 1, 0.5, x, y);
  EXPECT_NEAR(x, 3, 1e-12);
  EXPECT_NEAR(y, 4, 1e-12);

  KxPoint3d p0, p1;
  KxEllipseArcEndPoints({1, 1, 2}, KX_PI_2, 2, 1, 0.0, KX_PI_2, p0, p1);
  EXPECT_NEAR(p0.x, 1, 1e-9);
  EXPECT_NEAR(p0.y, 3, 1e-9);  // major axis along world Y
  // The minor axis points along world -X after the quarter turn, so the end at pi/2 is (1 - 1, 1).
  EXPECT_NEAR(p1.x, 0, 1e-7);
  EXPECT_NEAR(p1.y, 1, 1e-7);
  EXPECT_EQ(p0.z, 2.0);
}

// The return value is the number of tangent points: two from outside, one on the curve, where the
// point itself is returned, and none from inside.
TEST(KxEllipseTangentsFromPoint, OutsideOnAndInside) {
  KxPoint3d t1, t2;
  ASSERT_EQ(KxEllipseTangentsFromPoint({4, 0, 0}, 2, 1, t1, t2), 2);
  // From (4, 0) the tangent points have x = a^2 / 4 = 1.
  EXPECT_NEAR(t1.x, 1, 1e-6);
  EXPECT_NEAR(t2.x, 1, 1e-6);
  // The order of the two points is left open, so the test compares the size of y and then that the
  // signs are opposite.
  EXPECT_NEAR(std::fabs(t1.y), std::sqrt(0.75), 1e-6);
  EXPECT_NEAR(t1.y, -t2.y, 1e-6);

  EXPECT_EQ(KxEllipseTangentsFromPoint({0.5, 0.2, 0}, 2, 1, t1, t2), 0);
  ASSERT_EQ(KxEllipseTangentsFromPoint({2, 0, 0}, 2, 1, t1, t2), 1);
  EXPECT_EQ(t1.x, 2.0);

  // From the corner (a, b) one tangent is vertical: no slope to divide by.
  ASSERT_EQ(KxEllipseTangentsFromPoint({2, 1, 0}, 2, 1, t1, t2), 2);
  // Sort out which result is which first: the vertical tangent touches at (2, 0), the horizontal
  // one at (0, 1).
  const bool firstIsSide = std::fabs(t1.x - 2) < 1e-6;
  const KxPoint3d& side = firstIsSide ? t1 : t2;
  const KxPoint3d& top = firstIsSide ? t2 : t1;
  EXPECT_NEAR(side.x, 2, 1e-6);
  EXPECT_NEAR(side.y, 0, 1e-6);
  EXPECT_NEAR(top.x, 0, 1e-6);
  EXPECT_NEAR(top.y, 1, 1e-6);
}

// With the quarter turn, world (0, 2) has frame angle 0, (-1, 0) has pi/2 and (1, 0) has 3pi/2.
// Both ends of a sweep belong to it, also when it runs through zero.
TEST(KxIsPointOnEllipseArc, CurveAndSweep) {
  const KxPoint3d centre{0, 0, 0};
  const double rotation = KX_PI_2;  // major axis along world Y
  const struct {
    const char* name;
    double start, end;
    KxPoint3d p;
    bool on;
  } cases[] = {
      {"full ellipse", 0.0, 0.0, {1, 0, 0}, true},
      {"full ellipse by 0..2pi", 0.0, KX_2PI, {-1, 0, 0}, true},
      {"off the curve", 0.0, 0.0, {1.1, 0, 0}, false},
      {"first quadrant of the frame contains world (-1, 0)", 0.0, KX_PI, {-1, 0, 0}, true},
      {"outside the sweep", 0.0, KX_PI, {1, 0, 0}, false},
      {"at the start angle", 0.0, KX_PI_2, {0, 2, 0}, true},
      {"at the end angle", KX_3PI_2, 0.0, {0, 2, 0}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KxIsPointOnEllipseArc(centre, rotation, 2, 1, c.start, c.end, c.p), c.on) << c.name;
}

// A point has to pass both tests: (1, -0.2) is inside the curve but below the sweep, while (0.2,
// 1.1) has a fitting angle but 0.01 + 1.21 exceeds 1.
TEST(KxIsPointInEllipseSector, InsideTheCurveAndTheSweep) {
  const KxPoint3d centre{0, 0, 0};
  EXPECT_TRUE(KxIsPointInEllipseSector({1, 0.2, 0}, centre, 0.0, 2, 1, 0.0, KX_PI_2));
  EXPECT_FALSE(KxIsPointInEllipseSector({1, -0.2, 0}, centre, 0.0, 2, 1, 0.0, KX_PI_2));
  EXPECT_FALSE(KxIsPointInEllipseSector({0.2, 1.1, 0}, centre, 0.0, 2, 1, 0.0, KX_PI_2));  // beyond the curve
  EXPECT_TRUE(KxIsPointInEllipseSector({-1, -0.5, 0}, centre, 0.0, 2, 1, 1.0, 1.0));       // whole ellipse
}

}  // namespace
