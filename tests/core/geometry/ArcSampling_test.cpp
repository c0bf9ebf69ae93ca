/*
 * Checks how arcs are cut into chords and appended to a point list. The segment count comes from
 * the resolution alone when the precision is 0, and otherwise from precision, radius and sweep
 * within a cap set by the resolution. The point functions then add one point per segment, starting
 * at the arc's start and leaving its end out, so that consecutive segments of an outline can be
 * chained without a doubled vertex.
 */
#include "core/geometry/ArcSampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/geometry/Angle.h"
#include "core/geometry/Constants.h"

namespace {

TEST(KxArcSegmentCount, CountsForResolutionAndPrecision) {
  // The capped rows give two fifths of the resolution: 1000 gives 400 and 5000 gives 2000, while
  // 90000 is first limited to 20000 and gives 8000. A radius smaller than the precision uses 8 per
  // whole turn scaled by the sweep, so a quarter gives 2 and a sliver is raised to 1.
  const struct {
    const char* name;
    std::int32_t resolution;
    double precision, radius, sweep;
    bool signedResolution;
    int n;
  } cases[] = {
      {"precision 0 takes the resolution", 16, 0.0, 5.0, KX_PI, false, 16},
      {"precision 0, magnitude", -16, 0.0, 5.0, KX_PI, false, 16},
      {"precision 0, signed: nothing", -16, 0.0, 5.0, KX_PI, true, -16},
      {"precision 0, whole turn rounded up to 4", 10, 0.0, 5.0, KX_2PI, false, 12},
      {"precision 0, bounded", std::numeric_limits<std::int32_t>::max(), 0.0, 5.0, KX_PI, false, 20000},
      {"precision 0, most negative", std::numeric_limits<std::int32_t>::min(), 0.0, 5.0, KX_PI, false, 20000},
      {"radius 100 at 0.01, resolution 1", 1, 0.01, 100.0, KX_2PI, false, 32},
      {"resolution 5000 takes the cap 2000", 5000, 0.01, 100.0, KX_2PI, false, 2000},
      {"below the cap", 5000, 0.01, 1.0, KX_2PI, false, 228},  // 227.83 -> 227 -> 228
      {"resolution 1000 keeps the cap 400", 1000, 1e-6, 100.0, KX_2PI, false, 400},
      {"resolution beyond 20000 is limited", 90000, 1e-9, 100.0, KX_2PI, false, 8000},
      {"resolution 0 counts as 1", 0, 0.01, 100.0, KX_2PI, false, 32},
      {"tiny radius, full turn: base 8", 500, 0.01, 1e-6, KX_2PI, false, 8},
      {"tiny radius, quarter arc: base 2", 500, 0.01, 1e-6, KX_PI_2, false, 2},
      {"tiny radius, sliver: at least 1", 500, 0.01, 1e-6, 0.01, false, 1},
      {"no sweep", 500, 0.01, 1.0, std::numeric_limits<double>::quiet_NaN(), false, 0},
  };
  // The signed flag decides what a negative resolution means: -16 counts as 16 without it and
  // stays -16 with it, which the callers treat as nothing to draw.
  for (const auto& c : cases)
    EXPECT_EQ(KxArcSegmentCount(c.resolution, c.precision, c.radius, c.sweep, c.signedResolution), c.n) << c.name;
}

TEST(KxAddArcPoints, FullCircleAtResolution16) {
  PointList chain;
  // Equal start and end angles mean a whole turn. Sixteen segments give 16 points and not 17,
  // because the closing point would repeat the first.
  KxAddArcPoints(16, 0.0, {1, 2, 3}, 2.0, 0.5, 0.5, chain);
  ASSERT_EQ(chain.Count(), 16u);
  int k = 0;
  for (const PointNode& node : chain) {
    const double angle = 0.5 + k * KX_2PI / 16;
    EXPECT_NEAR(node.x, 1 + 2 * std::cos(angle), 1e-12) << k;
    EXPECT_NEAR(node.y, 2 + 2 * std::sin(angle), 1e-12) << k;
    EXPECT_EQ(node.z, 3.0);
    EXPECT_EQ(node.tag, 0);
    ++k;
  }
}

TEST(KxAddArcPoints, ArcExcludesItsEndAndGoesWhereAsked) {
  PointList chain;
  chain.Append(-1, -1, 0);
  chain.Append(-2, -2, 0);
  // A quarter arc with 4 segments right after the head: the rest stays behind it.
  KxAddArcPoints(4, 0.0, {0, 0, 0}, 1.0, 0.0, KX_PI_2, chain, chain.Head());
  ASSERT_EQ(chain.Count(), 6u);
  // Skips the old head; the four arc points follow it, and the node that was second is now last.
  auto it = std::next(chain.Head());
  EXPECT_NEAR(it->x, 1.0, 1e-12);
  EXPECT_NEAR(it->y, 0.0, 1e-12);
  std::advance(it, 3);
  EXPECT_NEAR(PointList::AngleBetween(PointNode{}, *it), 3 * KX_PI_2 / 4, 1e-12);  // last: one step short of the end
  EXPECT_EQ(chain.Last()->x, -2.0);

  PointList empty;
  // A resolution of 0 with precision 0 gives no segments, so the list stays empty.
  KxAddArcPoints(0, 0.0, {0, 0, 0}, 1.0, 0.0, 1.0, empty);
  EXPECT_TRUE(empty.Empty());
}

TEST(KxAddBulgeArcPoints, RunsFromP0TowardsP1EitherWay) {
  const KxPoint3d p0{0, 0, 5};
  const KxPoint3d p1{10, 0, 5};
  // A bulge of 1 or -1 makes a half circle over the chord, here with radius 5 around (5, 0). The
  // sign picks the side, but the points start at p0 either way.
  for (const double bulge : {1.0, -1.0}) {
    PointList chain;
    KxAddBulgeArcPoints(8, 0.0, p0, p1, bulge, chain, 42);
    ASSERT_EQ(chain.Count(), 8u) << bulge;
    EXPECT_NEAR(chain.Head()->x, 0.0, 1e-9);
    EXPECT_NEAR(chain.Head()->y, 0.0, 1e-9);
    const auto second = std::next(chain.Head());
    // Positive bulge: below the chord (counter-clockwise); negative: above.
    EXPECT_LT(bulge * second->y, 0.0) << bulge;
    // With 8 segments the last point is at 7/8 of the half circle: x = 5 + 5 * cos(pi / 8), about
    // 9.62.
    EXPECT_GT(chain.Last()->x, 9.0);  // the last point is one step before p1
    EXPECT_LT(chain.Last()->x, 10.0);
    for (const PointNode& node : chain) {
      EXPECT_EQ(node.tag, 42);
      EXPECT_EQ(node.z, 5.0);
    }
  }
}

TEST(KxAddBulgeArcPoints, StraightSegmentAndNegativeResolution) {
  PointList chain;
  // A bulge of 0 adds the start point alone; p1 is left out just as an arc's end is.
  KxAddBulgeArcPoints(8, 0.0, {1, 2, 3}, {4, 5, 6}, 0.0, chain, 7);
  ASSERT_EQ(chain.Count(), 1u);
  EXPECT_EQ(chain.Head()->x, 1.0);
  EXPECT_EQ(chain.Head()->tag, 7);

  PointList none;
  // The sign of the resolution counts here: -8 adds nothing and is not read as 8.
  KxAddBulgeArcPoints(-8, 0.0, {0, 0, 0}, {10, 0, 0}, 1.0, none, 0);
  EXPECT_TRUE(none.Empty());
}

}  // namespace
