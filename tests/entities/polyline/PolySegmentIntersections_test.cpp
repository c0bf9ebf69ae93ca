// Crossings of straight and bulge segments, and the measures along a
// segment that the break and the union cut with.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "entities/polyline/PolyLine.h"
#include "entities/polyline/PolySegmentIntersections.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ExpectPoint;

// Compares crossings and lengths with points worked out by hand, first on bare KxPolySegment
// values and then on a CKxPolyLine. Straight and Half make the inputs, where a bulge of 0 means
// straight. The two-segment functions fill a two-place array and return how many places they used;
// the chain function returns a vector ordered along its first argument. Distances run from the
// segment's start, so the half circle of radius 5 spans 0 to 5 pi. The tests share no state.
KxPolySegment Straight(double x0, double y0, double x1, double y1) {
  return KxMakePolySegment({x0, y0, 0}, {x1, y1, 0}, 0.0);
}
// The half circle of radius 5 about (5, 0) from (0, 0) to (10, 0): below the
// chord for bulge 1, above it for -1.
KxPolySegment Half(double bulge) { return KxMakePolySegment({0, 0, 0}, {10, 0, 0}, bulge); }

// The size of points is the exact count wanted, so an empty list demands that nothing is found.
struct CrossCase {
  const char* name;
  KxPolySegment first;
  KxPolySegment second;
  std::vector<KxPoint3d> points;  // in any order
};

// For the two lower arcs, the circles about (5, 0) and (10, 0) with radius 5 meet at x = 7.5, y =
// +-5 sqrt 3 / 2, and the lower halves keep the negative y. Turning the second bulge to -1 leaves
// the arcs no common point. In the tangent row the upper half about (5, -10) peaks at (5, -5), the
// lowest point of the first arc.
const CrossCase kCrossCases[] = {
    {"two straight segments", Straight(0, 0, 10, 10), Straight(0, 10, 10, 0), {{5, 5, 0}}},
    {"straight segments that would cross beyond an end", Straight(0, 0, 4, 4), Straight(0, 10, 10, 0), {}},
    {"meeting at an end counts", Straight(0, 0, 5, 5), Straight(5, 5, 10, 0), {{5, 5, 0}}},
    {"collinear overlap gives none", Straight(0, 0, 10, 0), Straight(5, 0, 15, 0), {}},
    {"a line through the lower half circle", Half(1), Straight(5, -10, 5, 10), {{5, -5, 0}}},
    {"the same line misses nothing of the upper half", Half(-1), Straight(5, -10, 5, 10), {{5, 5, 0}}},
    {"a chord line crosses the arc at both ends", Half(1), Straight(-1, 0, 11, 0), {{0, 0, 0}, {10, 0, 0}}},
    {"two arcs on one side of their circles",
     Half(1),
     KxMakePolySegment({5, 0, 0}, {15, 0, 0}, 1),
     {{7.5, -5 * std::sqrt(3.0) / 2, 0}}},
    {"arcs whose circles cross off the arcs", Half(1), KxMakePolySegment({5, 0, 0}, {15, 0, 0}, -1), {}},
    {"tangent arcs touch once", Half(1), KxMakePolySegment({0, -10, 0}, {10, -10, 0}, -1), {{5, -5, 0}}},
};

TEST(PolySegmentIntersections, SegmentsCrossOnlyWhereBothLie) {
  for (const CrossCase& c : kCrossCases) {
    SCOPED_TRACE(c.name);
    // The points found must not depend on which segment comes first; their order may.
    for (const bool swapped : {false, true}) {
      std::array<KxPoint3d, 2> out;
      const int count =
          swapped ? KxIntersectPolySegments(c.second, c.first, out) : KxIntersectPolySegments(c.first, c.second, out);
      // Fatal, because the search below walks count entries of an array with two places.
      ASSERT_EQ(count, static_cast<int>(c.points.size()));
      for (const KxPoint3d& expected : c.points) {
        const bool found = std::any_of(out.begin(), out.begin() + count,
                                       [&](const KxPoint3d& p) { return KxDistance3d(p, expected) < 1e-9; });
        EXPECT_TRUE(found) << expected.x << ", " << expected.y;
      }
    }
  }
}

TEST(PolySegmentIntersections, ASegmentAndAWholeCircle) {
  std::array<KxPoint3d, 2> out;
  EXPECT_EQ(KxIntersectPolySegmentCircle(Straight(-10, 0, 10, 0), {0, 0, 0}, 3, out), 2);
  EXPECT_EQ(KxIntersectPolySegmentCircle(Straight(0, 0, 10, 0), {0, 0, 0}, 3, out), 1);
  ExpectPoint(out[0], {3, 0, 0});
  // The small circle is centred on the lowest point of the lower half, which enters and leaves it;
  // the upper half stays far away.
  EXPECT_EQ(KxIntersectPolySegmentCircle(Half(1), {5, -5, 0}, 1, out), 2);
  EXPECT_EQ(KxIntersectPolySegmentCircle(Half(-1), {5, -5, 0}, 1, out), 0);
}

TEST(PolySegmentIntersections, ChainsReportAlongTheFirstChain) {
  // A zig-zag crossed by a straight run from right to left.
  const std::vector<KxPolySegment> run = {Straight(10, 1, 0, 1)};
  // The legs pass y = 1 at x = 1, 3, 5 and 7; the run travels towards smaller x and so meets 7
  // first.
  const std::vector<KxPolySegment> zigzag = {Straight(0, 0, 2, 2), Straight(2, 2, 4, 0), Straight(4, 0, 6, 2),
                                             Straight(6, 2, 8, 0)};
  const std::vector<KxPoint3d> points = KxIntersectSegmentChains(run, zigzag);
  ASSERT_EQ(points.size(), 4u);
  for (std::size_t i = 0; i < points.size(); ++i) ExpectPoint(points[i], {7.0 - 2.0 * i, 1, 0});
}

TEST(PolySegmentMeasure, PointsDistancesAndPiecesFollowTheWayTheSegmentRuns) {
  for (const double bulge : {1.0, -1.0}) {
    SCOPED_TRACE(bulge);
    const KxPolySegment half = Half(bulge);
    const double y = -5 * bulge;  // the middle of the arc
    ExpectPoint(half.PointAt(0), {0, 0, 0});
    ExpectPoint(half.PointAt(2.5 * KX_PI), {5, y, 0});
    ExpectPoint(half.PointAt(5 * KX_PI), {10, 0, 0});
    double along = -1;
    ASSERT_TRUE(half.AlongAt({5, y, 0}, 1e-9, along));
    EXPECT_NEAR(along, 2.5 * KX_PI, 1e-9);
    EXPECT_FALSE(half.AlongAt({5, -y, 0}, 1e-9, along)) << "the other half of the circle";
    EXPECT_FALSE(half.AlongAt({5, y * 1.01, 0}, 1e-9, along));
    ExpectPoint(half.NearestPoint({5, 2 * y, 0}), {5, y, 0});
    // The foot on the full circle is off the arc, so the nearer end wins: (0, 0) is about 6.4
    // away, (10, 0) about 7.8.
    ExpectPoint(half.NearestPoint({4, -y, 0}), {0, 0, 0});
    // A bulge is the tangent of a quarter of the swept angle: half of the half circle sweeps pi /
    // 2, giving tan(pi / 8) with the sign of the whole.
    EXPECT_NEAR(half.PieceBulge(0, 2.5 * KX_PI), bulge * std::tan(KX_PI / 8), 1e-12);
    EXPECT_EQ(half.PieceBulge(3, 3), 0.0);
  }
  const KxPolySegment line = Straight(0, 0, 10, 0);
  double along = -1;
  EXPECT_TRUE(line.AlongAt({4, 1e-9, 0}, 1e-8, along));
  EXPECT_NEAR(along, 4, 1e-12);
  EXPECT_FALSE(line.AlongAt({4, 1e-7, 0}, 1e-8, along));
  EXPECT_FALSE(line.AlongAt({10.1, 0, 0}, 1e-8, along));
  ExpectPoint(line.NearestPoint({12, 3, 0}), {10, 0, 0});
  EXPECT_EQ(line.PieceBulge(0, 4), 0.0);
}

TEST(PolyLineDistances, AlongThePolylineWithoutADocument) {
  // Half circle below (0, 0)-(10, 0), then ten straight units.
  const auto polyline = KxMakeObject<CKxPolyLine>(
      std::vector<PlineVertex>{PlineVertex(0, 0, 0, 1), PlineVertex(10, 0, 0, 0), PlineVertex(20, 0, 0, 0)});
  const double arc = 5 * KX_PI;
  // A distance on the joint belongs to the segment before it. The values bracket the slack: 5e-5
  // past the joint is still segment 0, 2e-4 past it is segment 1, and 2e-4 past the end gives -1.
  const struct {
    double distance;
    long segment;
  } segments[] = {{0, 0}, {arc, 0}, {arc + 5e-5, 0}, {arc + 2e-4, 1}, {arc + 10, 1}, {arc + 10.0002, -1}};
  for (const auto& c : segments) EXPECT_EQ(polyline->GetSegmentAtDist(c.distance), c.segment) << c.distance;

  KxPoint3d point;
  ASSERT_TRUE(polyline->GetPointAtDist(arc / 2, point));
  ExpectPoint(point, {5, -5, 0});
  ASSERT_TRUE(polyline->GetPointAtDist(arc + 4, point));
  ExpectPoint(point, {14, 0, 0});
  EXPECT_FALSE(polyline->GetPointAtDist(arc + 10.0002, point));
  double distance = -1;
  ASSERT_TRUE(polyline->GetDistAtPoint({14, 0, 0}, distance));
  EXPECT_NEAR(distance, arc + 4, 1e-9);
  EXPECT_FALSE(polyline->GetDistAtPoint({5, 5, 0}, distance));
  ASSERT_TRUE(polyline->GetNearestPoint({5, -9, 0}, point));
  ExpectPoint(point, {5, -5, 0});
  ASSERT_TRUE(polyline->GetNearestPoint({15, 3, 0}, point));
  ExpectPoint(point, {15, 0, 0});
}

}  // namespace
