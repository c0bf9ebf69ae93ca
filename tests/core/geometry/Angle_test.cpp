/*
 * Checks the plane angle helpers: normalising, the direction of a vector, comparison across the
 * full turn, arc sweeps and the full-circle test. Angles are radians measured counter-clockwise
 * from +X. The tables put values on both sides of the small tolerances, because there a result
 * jumps between 0 and a whole turn. The full-circle test also depends on a geometry setting, which
 * the last test switches through a guard object.
 */
#include "core/geometry/Angle.h"

#include <gtest/gtest.h>

#include "core/geometry/Constants.h"
#include "core/geometry/GeometrySettings.h"

namespace {

struct NormalizeCase {
  double in;
  double expected;
  // Expected return value, true when the result was set to 0. An input that is already 0 counts as
  // snapped too.
  bool snapped;
};

TEST(KxNormalizeAngle, ReducesOnceAndSnapsNearZero) {
  const NormalizeCase cases[] = {
      {-1e-7, 0.0, true},
      {13.0, 13.0 - KX_2PI, false},  // one reduction only: still above 2pi
      {KX_2PI, KX_2PI, false},       // 2pi itself is not reduced
      {KX_2PI + 5e-7, 0.0, true},    // reduced, then snapped
      {-1.0, KX_2PI - 1.0, false},
      {-20.0, -20.0 + KX_2PI, false},  // one increase only: still negative
      {1e-6, 1e-6, false},             // the snap is strict
      {0.0, 0.0, true},
      {KX_PI, KX_PI, false},
  };
  for (const auto& c : cases) {
    // Normalising changes its argument in place, so each case works on a copy.
    double angle = c.in;
    EXPECT_EQ(KxNormalizeAngle(angle), c.snapped) << c.in;
    EXPECT_DOUBLE_EQ(angle, c.expected) << c.in;
  }
  double thirteen = 13.0;
  KxNormalizeAngle(thirteen);
  // A literal that does not use KX_2PI, so a wrong constant cannot cancel out: 13 - 6.2831853... =
  // 6.7168146...
  EXPECT_NEAR(thirteen, 6.7168146928204, 1e-12);
}

TEST(KxVectorAngle2d, QuadrantsAndAxes) {
  const struct {
    double dx, dy, expected;
  } cases[] = {
      {0.0, 0.0, KX_3PI_2},
      {-1.0, 0.0, KX_PI},
      {1.0, 0.0, 0.0},
      {0.0, 1.0, KX_PI_2},
      {0.0, -1.0, KX_3PI_2},
      {1.0, 1.0, 0.7853981633974483},
      {-1.0, 1.0, KX_PI - 0.7853981633974483},
      {-1.0, -1.0, KX_PI + 0.7853981633974483},
      {1.0, -1.0, KX_2PI - 0.7853981633974483},
      {5e-9, 2.0, KX_PI_2},  // within 1e-8 of the axis
  };
  // The tolerance is tight enough to prove the snap in the last row: without it (5e-9, 2) would be
  // 2.5e-9 away from pi/2, far more than 1e-12.
  for (const auto& c : cases) EXPECT_NEAR(KxVectorAngle2d(c.dx, c.dy), c.expected, 1e-12) << c.dx << "," << c.dy;
}

TEST(KxAngle2d, NormalisedDirection) {
  // The direction runs from the first point to the second: (1, 0) - (1, 1) = (0, -1), which points
  // down.
  EXPECT_NEAR(KxAngle2d({1, 1, 0}, {1, 0, 0}), KX_3PI_2, 1e-12);
  EXPECT_NEAR(KxAngle2d({0, 0, 0}, {-1, -1e-9, 0}), KX_PI, 1e-8);  // not negative
  EXPECT_EQ(KxAngle2d({0, 0, 0}, {2, 0, 5}), 0.0);
}

TEST(KxIsEqualAngle, ComparesAcrossTheTurn) {
  // The plain difference is almost 2pi; only taken across the turn is it 1e-7 and within the
  // tolerance.
  EXPECT_TRUE(KxIsEqualAngle(0.0, KX_2PI - 1e-7, 1e-6));
  EXPECT_TRUE(KxIsEqualAngle(KX_2PI - 1e-7, 0.0, 1e-6));
  EXPECT_TRUE(KxIsEqualAngle(1.0, 1.0 + 1e-9, 1e-8));
  EXPECT_FALSE(KxIsEqualAngle(1.0, 1.1, 1e-3));
}

TEST(KxArcSweepAngle, EndAtStartIsFullTurn) {
  const KxPoint3d centre{0, 0, 0};
  const KxPoint3d east{1, 0, 0};
  const KxPoint3d north{0, 1, 0};
  EXPECT_DOUBLE_EQ(KxArcSweepAngle(east, centre, east), KX_2PI);
  EXPECT_NEAR(KxArcSweepAngle(east, centre, north), KX_PI_2, 1e-12);
  EXPECT_NEAR(KxArcSweepAngle(north, centre, east), KX_3PI_2, 1e-12);
  EXPECT_DOUBLE_EQ(KxSweepFromAngles(1.0, 1.0), KX_2PI);
  // The turn is added to the small difference and does not replace it, so the sweep ends slightly
  // above 2pi.
  EXPECT_DOUBLE_EQ(KxSweepFromAngles(1.0, 1.0 + 5e-7), 5e-7 + KX_2PI);  // within 1e-6: a turn
  EXPECT_NEAR(KxSweepFromAngles(3.0, 1.0), KX_2PI - 2.0, 1e-12);
}

TEST(KxIsFullCircleAngles, FollowsTheSwitch) {
  const struct {
    double a0, a1;
    bool whenSet;
  } cases[] = {
      {1.0, 1.0, true},          {0.0, KX_2PI, true},  // difference of a whole turn
      {-1e-7, 0.0, true},                              // snapped to 0 by normalisation
      {KX_2PI + 0.5, 0.5, true},                       // normalised first
      {1.0, 1.0 + 1e-7, false},  {0.0, KX_PI, false},
  };
  for (const bool on : {false, true}) {
    KxGeometrySettingsGuard guard(on);
    // With the switch off no pair is a full circle. With it on, 1.0 and 1.0 + 1e-7 still differ,
    // while -1e-7 and 0 match because normalising turns both into 0.
    for (const auto& c : cases) {
      EXPECT_EQ(KxIsFullCircleAngles(c.a0, c.a1), on && c.whenSet) << c.a0 << "," << c.a1 << " on=" << on;
    }
    // The two points lie at distances 2 and 5 from the centre, so only their directions are
    // compared.
    EXPECT_EQ(KxIsFullCircleByPoints({0, 0, 0}, {2, 0, 0}, {5, 0, 0}), on);
    EXPECT_FALSE(KxIsFullCircleByPoints({0, 0, 0}, {2, 0, 0}, {0, 5, 0}));
  }
}

}  // namespace
