/*
 * Checks the conversions between bulges and arcs in both directions, and the arc built from a
 * chord and one further point. A positive bulge runs counter-clockwise from the first point to the
 * second, a negative one clockwise, while the resulting start and end angles describe the
 * counter-clockwise arc in both cases. The round-trip test feeds the result of KxArcToBulge into
 * KxBulgeToArcRecord, so the two have to agree on sign and direction. Straight or zero-length
 * input has to be reported as a failure with the outputs left alone.
 */
#include "core/geometry/Bulge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"

namespace {

// The angles belong to the counter-clockwise arc, so for a negative bulge start is the angle at p1
// and end the angle at p0.
struct BulgeCase {
  double bulge;
  KxPoint3d p0, p1;
  double cx, cy, radius, start, end;
};

// The radius is half chord * (1 + b^2) / (2|b|): for b = 0.5 that is 5 * 1.25 / 1 = 6.25. With b =
// 1 the centre falls on the chord itself, and flipping the sign mirrors the centre across the
// chord.
TEST(BulgeToArc, CentreRadiusAndCounterClockwiseAngles) {
  const double r625 = 6.25;
  const BulgeCase cases[] = {
      // Half circle below the chord (counter-clockwise from p0).
      {1.0, {0, 0, 0}, {10, 0, 0}, 5.0, 0.0, 5.0, KX_PI, 0.0},
      // Clockwise half circle: the arc starts at p1.
      {-1.0, {0, 0, 0}, {10, 0, 0}, 5.0, 0.0, 5.0, 0.0, KX_PI},
      // Sagitta 2.5 over a chord of 10: radius 6.25, centre 3.75 off the chord.
      {0.5, {0, 0, 0}, {10, 0, 0}, 5.0, 3.75, r625, std::atan2(-3.75, -5.0) + KX_2PI, std::atan2(-3.75, 5.0) + KX_2PI},
      {-0.5, {0, 0, 0}, {10, 0, 0}, 5.0, -3.75, r625, std::atan2(3.75, 5.0), std::atan2(3.75, -5.0)},
  };
  for (const auto& c : cases) {
    KxPoint3d centre;
    double radius = 0, start = 0, end = 0;
    ASSERT_TRUE(BulgeToArc(c.bulge, c.p0, c.p1, centre, radius, start, end)) << c.bulge;
    EXPECT_NEAR(centre.x, c.cx, 1e-9) << c.bulge;
    EXPECT_NEAR(centre.y, c.cy, 1e-9) << c.bulge;
    EXPECT_NEAR(radius, c.radius, 1e-9) << c.bulge;
    EXPECT_TRUE(KxIsEqualAngle(start, c.start, 1e-9)) << c.bulge << " start " << start;
    EXPECT_TRUE(KxIsEqualAngle(end, c.end, 1e-9)) << c.bulge << " end " << end;
    // The sweep of the counter-clockwise arc is 4 atan |bulge|.
    EXPECT_NEAR(KxSweepFromAngles(start, end), 4.0 * std::atan(std::fabs(c.bulge)), 1e-9);
  }
}

// A bulge or a chord of 5e-7 is not zero, yet both count as degenerate, because dividing by them
// would give a huge radius or meaningless angles.
TEST(BulgeToArc, StraightOrDegenerateSegmentsHaveNoArc) {
  const struct {
    double bulge;
    KxPoint3d p1;
  } cases[] = {{5e-7, {10, 0, 0}}, {0.0, {10, 0, 0}}, {1.0, {5e-7, 0, 0}}, {1.0, {0, 0, 0}}};
  for (const auto& c : cases) {
    KxPoint3d centre{7, 7, 7};
    // No arc has a radius of -1, so finding it afterwards proves that nothing was written.
    double radius = -1, start = -1, end = -1;
    EXPECT_FALSE(BulgeToArc(c.bulge, {0, 0, 0}, c.p1, centre, radius, start, end));
    EXPECT_EQ(radius, -1);  // outputs untouched
    KxArcRecord record{1, 2, 3, 4, 5};
    EXPECT_FALSE(KxBulgeToArcRecord(c.bulge, {0, 0, 0}, c.p1, record));
    EXPECT_EQ(record.radius, 3);
  }
}

// The ends differ in height, and the centre gets their mean: (2 + 4) / 2 = 3.
TEST(BulgeToArc, CentreTakesTheMidPointZ) {
  KxPoint3d centre;
  double radius = 0, start = 0, end = 0;
  ASSERT_TRUE(BulgeToArc(1.0, {0, 0, 2}, {10, 0, 4}, centre, radius, start, end));
  EXPECT_DOUBLE_EQ(centre.z, 3.0);
}

TEST(KxArcToBulge, RoundTripsThroughBulgeToArcAndSignFollowsTheReference) {
  const KxPoint3d centre{1, 2, 0};
  // The sweeps are a quarter turn, more than a half turn (3.7, so the bulge exceeds 1) and one
  // that passes through angle zero (5.0 to 1.0).
  const struct { double a0, a1; } arcs[] = {{0.0, KX_PI_2}, {0.3, 4.0}, {5.0, 1.0}};
  for (const auto& arc : arcs) {
    for (const bool ccw : {true, false}) {
      KxPoint3d p0, p1;
      double bulge = 0;
      // Starting where the counter-clockwise run begins is what makes the bulge positive; with ccw
      // false that is the end at a1.
      const KxPoint3d from = KxPolarPoint(centre, ccw ? arc.a0 : arc.a1, 3.0);
      KxArcToBulge(from, centre, arc.a0, arc.a1, 3.0, p0, p1, bulge, ccw);
      EXPECT_GT(bulge, 0.0) << arc.a0 << " ccw=" << ccw;

      // The polyline from `from` to the other end with that bulge is this arc.
      const KxPoint3d to = ccw ? p1 : p0;
      KxArcRecord record;
      ASSERT_TRUE(KxBulgeToArcRecord(bulge, from, to, record));
      EXPECT_NEAR(record.centerX, centre.x, 1e-9);
      EXPECT_NEAR(record.centerY, centre.y, 1e-9);
      EXPECT_NEAR(record.radius, 3.0, 1e-9);
      // With ccw false the arc is the complement, from a1 round to a0: for 0 and pi/2 the sweep is
      // 3pi/2 and the bulge tan(3pi/8), about 2.414.
      const double expectedSweep = KxSweepFromAngles(ccw ? arc.a0 : arc.a1, ccw ? arc.a1 : arc.a0);
      EXPECT_NEAR(KxSweepFromAngles(record.startAngle, record.endAngle), expectedSweep, 1e-9);

      // Reached from the other end the bulge changes sign.
      double reversed = 0;
      KxArcToBulge(to, centre, arc.a0, arc.a1, 3.0, p0, p1, reversed, ccw);
      EXPECT_DOUBLE_EQ(reversed, -bulge);
    }
  }
}

// Equal angles could also be read as a full turn, whose bulge tan(2pi/4) has no finite value.
// Starting from 1 shows that the zero is really written.
TEST(KxArcToBulge, CoincidingEndsGiveNoBulgeInsteadOfInfinity) {
  KxPoint3d p0, p1;
  double bulge = 1;
  KxArcToBulge({1, 0, 0}, {0, 0, 0}, 0.0, 0.0, 1.0, p0, p1, bulge, true);
  EXPECT_EQ(bulge, 0.0);
}

// The size of the bulge is the distance from the chord line over half the chord: (3, 5) gives 5 /
// 5 = 1, and the arc's middle lands at (5, 5), not at the point passed in.
TEST(KxArcFromChordPoint, SagittaFromThePointAndSide) {
  const KxPoint3d p0{0, 0, 1};
  const KxPoint3d p1{10, 0, 1};
  const struct {
    KxPoint3d p;
    double bulge;
    double cy;
    KxPoint3d arcMid;
  } cases[] = {
      {{5, -5, 0}, 1.0, 0.0, {5, -5, 1}},  // right of p0->p1: counter-clockwise
      {{3, 5, 0}, -1.0, 0.0, {5, 5, 1}},   // left: clockwise; only the distance counts
      {{5, 2.5, 0}, -0.5, -3.75, {5, 2.5, 1}},
  };
  for (const auto& c : cases) {
    KxChordArc arc;
    ASSERT_TRUE(KxArcFromChordPoint(p0, p1, c.p, arc));
    EXPECT_NEAR(arc.bulge, c.bulge, 1e-12);
    EXPECT_NEAR(arc.centre.x, 5.0, 1e-9);
    EXPECT_NEAR(arc.centre.y, c.cy, 1e-9);
    // The height comes from the chord, not from the third point, whose z is 0.
    EXPECT_EQ(arc.centre.z, 1.0);
    EXPECT_NEAR(arc.arcMidPoint.x, c.arcMid.x, 1e-9);
    EXPECT_NEAR(arc.arcMidPoint.y, c.arcMid.y, 1e-9);
    EXPECT_NEAR(arc.chordMidPoint.x, 5.0, 1e-12);
  }
}

// A point on the chord leaves no sagitta, and a zero chord leaves no half length to divide by.
TEST(KxArcFromChordPoint, PointOnTheChordOrZeroChordFails) {
  KxChordArc arc;
  EXPECT_FALSE(KxArcFromChordPoint({0, 0, 0}, {10, 0, 0}, {4, 0, 0}, arc));
  EXPECT_FALSE(KxArcFromChordPoint({0, 0, 0}, {0, 0, 0}, {4, 3, 0}, arc));
}

}  // namespace
