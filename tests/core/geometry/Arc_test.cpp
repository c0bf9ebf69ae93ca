/*
 * Checks circles and arcs found from three points, and the tests for a point lying on them. Work
 * is done in the XY plane, and arcs run counter-clockwise from start to end. The tolerance cases
 * sit close to the limits, since the circle test accepts a wider deviation than the arc test. When
 * both ends of an arc coincide, a geometry setting selects which of the two tolerances applies.
 */
#include "core/geometry/Arc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Circle.h"
#include "core/geometry/Constants.h"
#include "core/geometry/GeometrySettings.h"

namespace {

// The third argument is the point the arc passes through; the first two are its ends. As the
// result runs counter-clockwise, the ends may swap: for the lower half the arc starts at p1 (pi)
// and ends at p0 (0).
TEST(KxArcFrom3Points, ArcRunsBetweenTheEndsThroughTheMiddlePoint) {
  const struct {
    const char* name;
    KxPoint3d p0, p1, p2;
    double start, end;
  } cases[] = {
      {"upper half, through the top", {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, 0.0, KX_PI},
      {"lower half, through the bottom", {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, KX_PI, 0.0},
      {"three quarters", {1, 0, 0}, {0, -1, 0}, {-1, 0, 0}, 0.0, KX_3PI_2},
  };
  for (const auto& c : cases) {
    // The centre starts at 9 so that the expected 0 has to be written by the call.
    double cx = 9, cy = 9, r = 0, start = 0, end = 0;
    ASSERT_TRUE(KxArcFrom3Points(c.p0, c.p1, c.p2, cx, cy, r, start, end)) << c.name;
    EXPECT_NEAR(cx, 0.0, 1e-9) << c.name;
    EXPECT_NEAR(cy, 0.0, 1e-9) << c.name;
    EXPECT_NEAR(r, 1.0, 1e-9) << c.name;
    // Compared across the turn, so that a start just under 2pi passes for 0.
    EXPECT_TRUE(KxIsEqualAngle(start, c.start, 1e-9)) << c.name << " start " << start;
    EXPECT_TRUE(KxIsEqualAngle(end, c.end, 1e-9)) << c.name << " end " << end;
  }
  double cx = 0, cy = 0, r = 0, start = 0, end = 0;
  // The three points lie on one line, so there is no circle and the call fails.
  EXPECT_FALSE(KxArcFrom3Points({0, 0, 0}, {2, 2, 0}, {1, 1, 0}, cx, cy, r, start, end));
}

TEST(KxCircleFrom3Points, CentreOrCollinear) {
  KxPoint3d centre;
  // All three points are 3 away from (1, 1) in the plane. Their heights differ, and the centre
  // takes that of the first point.
  ASSERT_TRUE(KxCircleFrom3Points({4, 1, 7}, {1, 4, 0}, {-2, 1, 0}, centre));
  EXPECT_NEAR(centre.x, 1.0, 1e-9);
  EXPECT_NEAR(centre.y, 1.0, 1e-9);
  EXPECT_EQ(centre.z, 7.0);
  EXPECT_FALSE(KxCircleFrom3Points({0, 0, 0}, {1, 1, 0}, {3, 3, 0}, centre));
}

TEST(KxIsPointOnCircle2d, StrictTolerance) {
  // 9e-5 off the radius passes and 2e-4 does not; the height of 5 has no influence.
  EXPECT_TRUE(KxIsPointOnCircle2d({0, 0, 0}, 2.0, {0, 2.00009, 5}));
  EXPECT_FALSE(KxIsPointOnCircle2d({0, 0, 0}, 2.0, {0, 2.0002, 0}));
}

TEST(KxIsPointOnArc2d, QuarterArc) {
  const KxPoint3d centre{0, 0, 0};
  const KxPoint3d start{1, 0, 0};
  const KxPoint3d end{0, 1, 0};
  const struct {
    KxPoint3d p;
    bool on;
  } cases[] = {
      {{std::sqrt(0.5), std::sqrt(0.5), 0}, true},
      {{-std::sqrt(0.5), std::sqrt(0.5), 0}, false},  // on the circle, outside the sweep
      {{1.000005, 0, 0}, true},                       // within 1e-5 of the start point
      {{0.5, 0.5, 0}, false},                         // inside the circle
  };
  // Being on the circle is not enough, as the second row shows: 135 degrees lies outside the sweep
  // from 0 to 90.
  for (const auto& c : cases) EXPECT_EQ(KxIsPointOnArc2d(centre, start, end, c.p), c.on) << c.p.x << "," << c.p.y;
}

TEST(KxIsPointOnArc2d, CoincidingEndsAcceptTheWholeCircleEitherWay) {
  const KxPoint3d centre{0, 0, 0};
  const KxPoint3d ends{0, 3, 0};
  for (const bool on : {false, true}) {
    KxGeometrySettingsGuard guard(on);
    // Points opposite and beside the common end are accepted, so coinciding ends stand for a whole
    // circle and not for an empty arc.
    EXPECT_TRUE(KxIsPointOnArc2d(centre, ends, ends, {0, -3, 0})) << on;
    EXPECT_TRUE(KxIsPointOnArc2d(centre, ends, ends, {3, 0, 0})) << on;
    // Only the circle test of the switch accepts 5e-5 off the radius.
    EXPECT_EQ(KxIsPointOnArc2d(centre, ends, ends, {0, -3.00005, 0}), on) << on;
  }
}

}  // namespace
