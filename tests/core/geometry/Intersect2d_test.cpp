/*
 * Checks the plane intersections of lines, circles, arcs, bulge segments and ellipses. The
 * routines return the number of points and write them to outputs of the caller, so a test looks at
 * the count before it reads a point. A mode or option decides whether a crossing beyond the end of
 * a segment or arc still counts. What happens to the outputs on a miss differs: the line and
 * circle pairs leave them alone, the line and ellipse routine zeroes them. Ellipse pairs may
 * deliver their points in any order, so those are sorted before being compared.
 */
#include "core/geometry/Intersect2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/Constants.h"
#include "core/geometry/GeometrySettings.h"

namespace {

// Compares x and y only; tests that care about z check it themselves.
void ExpectPoint(const KxPoint3d& p, double x, double y, double tol = 1e-9) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
}

// The first operand runs from p1 to p2, the second from p3 to p4. x and y matter only when count
// is 1.
struct LinesCase {
  const char* name;
  int mode;
  KxPoint3d p1, p2, p3, p4;
  int count;
  double x, y;
};

// Mode 0 takes two infinite lines and mode 1 two segments. In mode 2 the second operand is a ray
// from p3 through p4, and mode 3 also wants the point on the first segment. Modes 4 and 5 test the
// first or the second segment alone. Parallel and collinear operands give 0, as they have no
// single crossing.
TEST(KxIntersectLines2d, ModesDecideWhichCrossingsCount) {
  const KxPoint3d a{0, 0, 0}, b{10, 0, 0};
  const LinesCase cases[] = {
      {"infinite lines", 0, a, {1, 0, 0}, {5, -1, 0}, {5, 1, 0}, 1, 5, 0},
      {"segments cross", 1, a, b, {5, -1, 0}, {5, 1, 0}, 1, 5, 0},
      {"segments meet only extended", 1, a, {1, 0, 0}, {5, -1, 0}, {5, 1, 0}, 0, 0, 0},
      {"parallel", 0, a, b, {0, 1, 0}, {10, 1, 0}, 0, 0, 0},
      {"collinear", 0, a, b, {2, 0, 0}, {3, 0, 0}, 0, 0, 0},
      {"ray towards the line", 2, a, b, {5, 2, 0}, {5, 1, 0}, 1, 5, 0},
      {"ray away from the line", 2, a, b, {5, 1, 0}, {5, 2, 0}, 0, 0, 0},
      {"ray starting on the line", 2, a, b, {5, 0, 0}, {5, 3, 0}, 1, 5, 0},
      {"ray along +X", 2, {30, -1, 0}, {30, 1, 0}, {0.1, 0.3, 0}, {1.7, 0.3, 0}, 1, 30, 0.3},
      {"segment and ray", 3, a, b, {5, 2, 0}, {5, 1, 0}, 1, 5, 0},
      {"ray hits beyond segment", 3, a, {4, 0, 0}, {5, 2, 0}, {5, 1, 0}, 0, 0, 0},
      {"on first segment only", 4, a, b, {5, 1, 0}, {5, 2, 0}, 1, 5, 0},
      {"not on second segment", 5, a, b, {5, 1, 0}, {5, 2, 0}, 0, 0, 0},
      {"on second segment", 5, a, {1, 0, 0}, {5, -1, 0}, {5, 1, 0}, 1, 5, 0},
      {"end points touching", 1, a, b, b, {10, 5, 0}, 1, 10, 0},
      {"unknown mode", 6, a, b, {5, -1, 0}, {5, 1, 0}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // No crossing in the table has x = -7, so a changed value means a write on a miss.
    KxPoint3d out{-7, -7, -7};
    EXPECT_EQ(KxIntersectLines2d(c.mode, c.p1, c.p2, c.p3, c.p4, out), c.count) << c.name;
    if (c.count == 1)
      ExpectPoint(out, c.x, c.y);
    else
      EXPECT_EQ(out.x, -7) << c.name << ": out must stay untouched";
  }
}

// Products of coordinates near 1e7 reach 1e14, where neighbouring doubles lie about 0.016 apart,
// so the 1e-7 tolerance holds only if the calculation works with differences. The crossing is 4/10
// along the first line, whose z climbs from 0 to 10, hence z = 4.
TEST(KxIntersectLines2d, FarFromTheOriginAndZAlongTheFirstLine) {
  KxPoint3d out;
  ASSERT_EQ(
      KxIntersectLines2d(1, {1e7, 1e7, 0}, {1e7 + 10, 1e7, 10}, {1e7 + 4, 1e7 - 1, 0}, {1e7 + 4, 1e7 + 1, 0}, out), 1);
  ExpectPoint(out, 1e7 + 4, 1e7, 1e-7);
  EXPECT_NEAR(out.z, 4.0, 1e-7);
}

// Of two points the one further along p0 to p1 comes first, so reversing the line swaps them.
// Results take the z of the centre, except for a line of zero length: if its point is on the
// circle, that point is returned with its own z.
TEST(KxIntersectLineCircle2d, SecantTangentMissAndDegenerateLine) {
  const KxPoint3d centre{0, 0, 3};
  const struct {
    const char* name;
    KxPoint3d p0, p1;
    int count;
    KxPoint3d first, second;
  } cases[] = {
      {"secant", {-2, 0, 0}, {2, 0, 0}, 2, {1, 0, 3}, {-1, 0, 3}},
      {"secant reversed", {2, 0, 0}, {-2, 0, 0}, 2, {-1, 0, 3}, {1, 0, 3}},
      {"vertical secant", {0.6, -5, 0}, {0.6, 5, 0}, 2, {0.6, 0.8, 3}, {0.6, -0.8, 3}},
      {"tangent", {-2, 1, 0}, {2, 1, 0}, 1, {0, 1, 3}, {}},
      {"miss", {-2, 2, 0}, {2, 2, 0}, 0, {}, {}},
      {"point on the circle", {0, -1, 0}, {0, -1, 0}, 1, {0, -1, 0}, {}},
      {"point off the circle", {0, -3, 0}, {0, -3, 0}, 0, {}, {}},
  };
  for (const auto& c : cases) {
    KxPoint3d o1, o2;
    ASSERT_EQ(KxIntersectLineCircle2d(c.p0, c.p1, centre, 1.0, o1, o2), c.count) << c.name;
    if (c.count >= 1) {
      ExpectPoint(o1, c.first.x, c.first.y);
      EXPECT_EQ(o1.z, c.first.z) << c.name;
    }
    if (c.count == 2) {
      ExpectPoint(o2, c.second.x, c.second.y);
      EXPECT_EQ(o2.z, 3.0);
    }
  }
}

// Mode 0 filters by the arc alone, mode 1 by the segment too. The line x = 0.5 meets the circle at
// y = +-0.866: the lower point is off the arc, and a segment ending at y = 0.5 stops short of the
// upper one.
TEST(KxIntersectLineArc2d, KeepsPointsOnTheArcAndOnTheSegmentByMode) {
  // Upper half of the unit circle.
  const struct {
    const char* name;
    int mode;
    KxPoint3d p0, p1;
    int count;
  } cases[] = {
      {"both points on the arc", 0, {-2, 0.5, 0}, {2, 0.5, 0}, 2},
      {"below the arc", 0, {-2, -0.5, 0}, {2, -0.5, 0}, 0},
      {"one of two on the arc", 0, {0.5, -2, 0}, {0.5, 2, 0}, 1},
      {"tangent at the top", 0, {-2, 1, 0}, {2, 1, 0}, 1},
      {"segment reaches the arc", 1, {0.5, 0, 0}, {0.5, 2, 0}, 1},
      {"segment stops short", 1, {0.5, 0, 0}, {0.5, 0.5, 0}, 0},
      {"line mode ignores the segment", 0, {0.5, 0, 0}, {0.5, 0.5, 0}, 1},
      {"unknown mode", 2, {-2, 0.5, 0}, {2, 0.5, 0}, 0},
  };
  for (const auto& c : cases) {
    std::array<KxPoint3d, 2> out;
    const int count = KxIntersectLineArc2d(c.mode, c.p0, c.p1, {0, 0, 0}, 1.0, 0.0, KX_PI, out);
    ASSERT_EQ(count, c.count) << c.name;
    // The slack admits rounding at the two arc ends, where y is 0.
    for (int i = 0; i < count; ++i) EXPECT_GE(out[static_cast<std::size_t>(i)].y, -1e-9) << c.name;
  }
}

// Over a chord of 10 a bulge of +-1 is a half circle of radius 5 about (5, 0), below the chord for
// + and above it for -. A zero bulge makes the chord itself the operand.
TEST(KxIntersectLineBulgeSegment, ArcOrStraightSegment) {
  const KxPoint3d q0{0, 0, 0}, q1{10, 0, 0};
  const struct {
    double bulge;
    int count;
    double y;
  } cases[] = {{1.0, 1, -5.0}, {-1.0, 1, 5.0}, {0.0, 1, 0.0}};
  for (const auto& c : cases) {
    std::array<KxPoint3d, 2> out;
    ASSERT_EQ(KxIntersectLineBulgeSegment({5, -10, 2}, {5, 10, 2}, q0, q1, c.bulge, out), c.count) << c.bulge;
    ExpectPoint(out[0], 5.0, c.y);
  }
  std::array<KxPoint3d, 2> out;
  // The segment crosses the chord but does not reach the arc at y = -5, so the chord must not
  // count once there is a bulge.
  EXPECT_EQ(KxIntersectLineBulgeSegment({5, -1, 0}, {5, 1, 0}, q0, q1, 1.0, out), 0);  // segment too short
}

// Contact happens when the centre distance equals r1 + r2 or |r1 - r2|, and the single point is
// then written to both outputs. Concentric circles give 0 even with equal radii, since they have
// no separate crossing points.
TEST(KxIntersectCircles2d, CrossingTouchingNestedAndConcentric) {
  const struct {
    const char* name;
    KxPoint3d c2;
    double r1, r2;
    int count;
    KxPoint3d first, second;
  } cases[] = {
      {"outer contact", {2, 0, 0}, 1, 1, 1, {1, 0, 0}, {1, 0, 0}},
      {"inside without contact", {0.1, 0, 0}, 1, 5, 0, {}, {}},
      {"crossing", {1, 0, 0}, 1, 1, 2, {0.5, std::sqrt(0.75), 0}, {0.5, -std::sqrt(0.75), 0}},
      {"circle 1 touches circle 2 from inside", {1, 0, 0}, 1, 2, 1, {-1, 0, 0}, {-1, 0, 0}},
      {"circle 2 touches circle 1 from inside", {1, 0, 0}, 2, 1, 1, {2, 0, 0}, {2, 0, 0}},
      {"too far apart", {3, 0, 0}, 1, 1, 0, {}, {}},
      {"concentric", {0, 0, 0}, 1, 1, 0, {}, {}},
  };
  for (const auto& c : cases) {
    KxPoint3d o1{9, 9, 9}, o2{9, 9, 9};
    ASSERT_EQ(KxIntersectCircles2d({0, 0, 0}, c.r1, c.c2, c.r2, o1, o2), c.count) << c.name;
    if (c.count == 0) {
      // On a miss the outputs keep what the caller had in them.
      EXPECT_EQ(o1.x, 9);
      continue;
    }
    ExpectPoint(o1, c.first.x, c.first.y);
    ExpectPoint(o2, c.second.x, c.second.y);
  }
}

// As with circles, the point further along the line comes first. For the diagonal miss y = x + 3
// the equation is 1.25x^2 + 6x + 8 = 0 with discriminant 36 - 40 = -4, so there is no real
// crossing.
TEST(KxIntersectLineEllipse2d, AxisParallelGeneralAndRotated) {
  const struct {
    const char* name;
    KxPoint3d p0, p1;
    double rotation;
    int count;
    KxPoint3d first, second;
  } cases[] = {
      {"along X through the centre", {-5, 0, 4}, {5, 0, 4}, 0.0, 2, {2, 0, 0}, {-2, 0, 0}},
      {"tangent at the top", {-5, 1, 0}, {5, 1, 0}, 0.0, 1, {0, 1, 0}, {}},
      {"above", {-5, 1.5, 0}, {5, 1.5, 0}, 0.0, 0, {}, {}},
      {"vertical", {1, -5, 0}, {1, 5, 0}, 0.0, 2, {1, std::sqrt(0.75), 0}, {1, -std::sqrt(0.75), 0}},
      {"vertical tangent", {2, -5, 0}, {2, 5, 0}, 0.0, 1, {2, 0, 0}, {}},
      {"diagonal",
       {-3, -3, 0},
       {3, 3, 0},
       0.0,
       2,
       {2 / std::sqrt(5.0), 2 / std::sqrt(5.0), 0},
       {-2 / std::sqrt(5.0), -2 / std::sqrt(5.0), 0}},
      {"diagonal miss", {0, 3, 0}, {1, 4, 0}, 0.0, 0, {}, {}},
      {"rotated a quarter turn", {0, -5, 0}, {0, 5, 0}, KX_PI_2, 2, {0, 2, 0}, {0, -2, 0}},
  };
  for (const auto& c : cases) {
    KxPoint3d o1{9, 9, 9}, o2{9, 9, 9};
    ASSERT_EQ(KxIntersectLineEllipse2d(c.p0, c.p1, {0, 0, 0}, c.rotation, 2.0, 1.0, o1, o2), c.count) << c.name;
    // The z of the line, 4 in the first case, must not reach the result.
    EXPECT_EQ(o1.z, 0.0) << c.name << ": outputs are zeroed";
    // With fewer than two points the second output has to be zero; two points are compared below.
    EXPECT_EQ(o2.x, c.count == 2 ? o2.x : 0.0);
    if (c.count >= 1) ExpectPoint(o1, c.first.x, c.first.y, 1e-8);
    if (c.count == 2) ExpectPoint(o2, c.second.x, c.second.y, 1e-8);
  }
}

// --- ellipse / ellipse ---

std::vector<KxPoint3d> Sorted(const std::array<KxPoint3d, 4>& points, int count) {
  // Entries from count on hold no result and must stay out of the comparison.
  std::vector<KxPoint3d> v(points.begin(), points.begin() + count);
  // Points whose x agree within 1e-6 are ordered by y. Otherwise rounding could swap a pair such
  // as (0.5, +-0.866). Expected lists compared with this have to be written in the same order.
  std::sort(v.begin(), v.end(),
            [](const KxPoint3d& p, const KxPoint3d& q) { return std::fabs(p.x - q.x) > 1e-6 ? p.x < q.x : p.y < q.y; });
  return v;
}

// Equal half axes make the circle, and equal start and end angles make it a whole one.
KxEllipse2d Circle(double cx, double cy, double r) { return KxEllipse2d{{cx, cy, 0}, 0.0, r, r, 0.0, 0.0}; }

TEST(KxIntersectEllipses2d, CirclesAgreeWithTheCircleRoutine) {
  const struct {
    double cx, cy, r1, r2;
  } cases[] = {{1, 0, 1, 1}, {0.3, 0.4, 1, 0.8}, {-3, 2, 2.5, 2}, {5, 0, 1, 1}, {0.2, 0, 1, 0.5}};
  for (const auto& c : cases) {
    KxPoint3d o1, o2;
    // The circle routine, which has its own test above, supplies the expected points.
    const int expected = KxIntersectCircles2d({0, 0, 0}, c.r1, {c.cx, c.cy, 0}, c.r2, o1, o2);
    std::array<KxPoint3d, 4> out;
    // The first ellipse rotated: the result must not depend on its frame.
    KxEllipse2d first = Circle(0, 0, c.r1);
    first.rotation = 0.7;
    const int count = KxIntersectEllipses2d(first, Circle(c.cx, c.cy, c.r2), out);
    ASSERT_EQ(count, expected) << c.cx << "," << c.cy;
    if (count == 0) continue;
    // The two remaining entries are filler; Sorted reads no further than the count.
    std::array<KxPoint3d, 4> reference{o1, o2};
    const auto got = Sorted(out, count);
    const auto want = Sorted(reference, expected);
    for (int i = 0; i < count; ++i)
      ExpectPoint(got[static_cast<std::size_t>(i)], want[static_cast<std::size_t>(i)].x,
                  want[static_cast<std::size_t>(i)].y, 1e-9);
  }
}

TEST(KxIntersectEllipses2d, KnownCrossingsAndTouchingPoints) {
  // The crossed ellipses meet on the diagonals, where x^2/4 + x^2 = 1 gives 2/sqrt(5). The shifted
  // pair has the same crossings moved by the common centre.
  const double k = 2 / std::sqrt(5.0);
  const struct {
    const char* name;
    KxEllipse2d first, second;
    std::vector<KxPoint3d> expected;
  } cases[] = {
      {"crossed ellipses",
       {{0, 0, 0}, 0.0, 2, 1},
       {{0, 0, 0}, KX_PI_2, 2, 1},
       {{-k, -k, 0}, {-k, k, 0}, {k, -k, 0}, {k, k, 0}}},
      {"shifted crossed ellipses",
       {{10, 5, 0}, 0.0, 2, 1},
       {{10, 5, 0}, KX_PI_2, 2, 1},
       {{10 - k, 5 - k, 0}, {10 - k, 5 + k, 0}, {10 + k, 5 - k, 0}, {10 + k, 5 + k, 0}}},
      {"circle touching inside at the minor axis", {{0, 0, 0}, 0.0, 2, 1}, Circle(0, 0, 1), {{0, -1, 0}, {0, 1, 0}}},
      {"circle touching outside at the major axis", {{0, 0, 0}, 0.0, 2, 1}, Circle(4, 0, 2), {{2, 0, 0}}},
      {"disjoint", {{0, 0, 0}, 0.0, 2, 1}, Circle(10, 0, 1), {}},
      {"nested", {{0, 0, 0}, 0.0, 2, 1}, Circle(0, 0, 0.5), {}},
      {"coincident", {{0, 0, 0}, 0.3, 2, 1}, {{0, 0, 0}, 0.3, 2, 1}, {}},
      {"degenerate axis", {{0, 0, 0}, 0.0, 0, 1}, Circle(0, 0, 1), {}},
  };
  for (const auto& c : cases) {
    std::array<KxPoint3d, 4> out;
    const int count = KxIntersectEllipses2d(c.first, c.second, out);
    // Stops here on a wrong count, since the loop below indexes both lists by it. Coincident
    // curves and a zero axis have to yield no points at all.
    ASSERT_EQ(count, static_cast<int>(c.expected.size())) << c.name;
    const auto got = Sorted(out, count);
    // At a touching point two solutions merge, so an error near 1e-16 can move the result by about
    // 1e-8; the tolerance is therefore wider than for plain crossings.
    for (int i = 0; i < count; ++i)
      ExpectPoint(got[static_cast<std::size_t>(i)], c.expected[static_cast<std::size_t>(i)].x,
                  c.expected[static_cast<std::size_t>(i)].y, 1e-6);
  }
}

// The whole curves cross at (+-k, +-k) with k = 2/sqrt(5). This arc keeps the two upper points and
// otherRight the two right ones, so together they leave (k, k). Extending an operand drops its own
// filter and leaves the other's.
TEST(KxIntersectEllipseArcs2d, OptionsFilterByEachArc) {
  // This: upper half of the ellipse a = 2, b = 1. Other: the crossed ellipse
  // (turned by pi/2), limited either to the world's upper half (its own angles
  // 3pi/2..pi/2) or to the right half (its own angles pi..2pi).
  const KxEllipse2d self{{0, 0, 0}, 0.0, 2, 1, 0.0, KX_PI};
  const KxEllipse2d otherUpper{{0, 0, 0}, KX_PI_2, 2, 1, KX_3PI_2, KX_PI_2};
  const KxEllipse2d otherRight{{0, 0, 0}, KX_PI_2, 2, 1, KX_PI, KX_2PI};
  const struct {
    const char* name;
    // A reference to one of the ellipses above, which therefore have to outlive the table.
    const KxEllipse2d& other;
    int option;
    int count;
  } cases[] = {
      {"both operands, upper arcs", otherUpper, KxIntOnBothOperands, 2},
      {"both operands, upper and right", otherRight, KxIntOnBothOperands, 1},
      {"extend this: on the other only", otherRight, KxIntExtendThis, 2},
      {"extend the argument: on this only", otherRight, KxIntExtendArg, 2},
      {"extend both", otherRight, KxIntExtendBoth, 4},
      {"option beyond the table", otherRight, 4, 0},
  };
  for (const auto& c : cases) {
    std::array<KxPoint3d, 4> out;
    EXPECT_EQ(KxIntersectEllipseArcs2d(self, c.other, c.option, out), c.count) << c.name;
  }
}

TEST(KxIntersectEllipseArcs2d, CircularArcsWithTheOptions) {
  // Two unit circles one apart cross at (0.5, +-0.866); the second is an arc
  // covering only its upper half.
  const KxEllipse2d self = Circle(0, 0, 1);
  const KxEllipse2d upperArc{{1, 0, 0}, 0.0, 1, 1, 0.0, KX_PI};
  std::array<KxPoint3d, 4> out;
  ASSERT_EQ(KxIntersectEllipseArcs2d(self, upperArc, KxIntOnBothOperands, out), 1);
  // The surviving point lies at 120 degrees on the second circle and has to sit at the front of
  // the array. Its mirror image at 240 degrees is off the arc.
  ExpectPoint(out[0], 0.5, std::sqrt(0.75), 1e-9);
  // Extending the argument lifts the limit of its arc, and the first operand is a whole circle, so
  // both crossings count.
  EXPECT_EQ(KxIntersectEllipseArcs2d(self, upperArc, KxIntExtendArg, out), 2);
}

}  // namespace
