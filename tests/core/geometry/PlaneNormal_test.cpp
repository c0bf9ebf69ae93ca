/*
 * Tests plane normals from three points and from whole polygons, along with two vector helpers.
 * The three-point routine depends on the corner it is given, so it can point to the wrong side at
 * a reflex corner; the polygon routine has to give the side set by the winding of the full
 * outline. Both return 1 with a unit normal, or 0 with the default normal (0, 0, 1).
 */
#include "core/geometry/PlaneNormal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct PlaneCase {
  // Used as the generated test name, so it must be unique and made of letters and digits, without
  // spaces.
  const char* name;
  KxPoint3d p0, p1, p2;
  int result;
  KxVector normal;
};

class PlaneFromPointsTest : public testing::TestWithParam<PlaneCase> {};

TEST_P(PlaneFromPointsTest, GivesUnitNormalOrDefault) {
  const PlaneCase& c = GetParam();
  // Starting at 7 exposes a routine that reports failure but does not write the default normal.
  double nx = 7, ny = 7, nz = 7;
  EXPECT_EQ(KxPlaneFromPoints(c.p0, c.p1, c.p2, nx, ny, nz), c.result);
  EXPECT_NEAR(nx, c.normal.x, 1e-12);
  EXPECT_NEAR(ny, c.normal.y, 1e-12);
  EXPECT_NEAR(nz, c.normal.z, 1e-12);
}

const double kThird = 1.0 / std::sqrt(3.0);

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaneFromPointsTest,
    testing::Values(PlaneCase{"counterClockwise", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 1, {0, 0, 1}},
                    PlaneCase{"clockwise", {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, 1, {0, 0, -1}},
                    // |n|^2 = 6.25e-14: too small to trust, so the default stays.
                    PlaneCase{"tooSmall", {0, 0, 0}, {0.0005, 0, 0}, {0, 0.0005, 0}, 0, {0, 0, 1}},
                    PlaneCase{"collinear", {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, 0, {0, 0, 1}},
                    PlaneCase{"coincident", {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, 0, {0, 0, 1}},
                    PlaneCase{"tilted", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1, {kThird, kThird, kThird}},
                    PlaneCase{"vertical", {0, 0, 0}, {2, 0, 0}, {0, 0, 3}, 1, {0, -1, 0}},
                    // Far from the origin the differences still decide.
                    PlaneCase{"farAway", {1e6, 1e6, 0}, {1e6 + 1, 1e6, 0}, {1e6, 1e6 + 1, 0}, 1, {0, 0, 1}}),
    [](const testing::TestParamInfo<PlaneCase>& info) { return std::string(info.param.name); });

TEST(VectorHelpersTest, NegateFlipsEveryComponentAndMayAlias) {
  KxVector v{1, -2, 3};
  // Input and output are the same object on purpose.
  KxVectorNegate(v, v);
  EXPECT_EQ(v.x, -1);
  EXPECT_EQ(v.y, 2);
  EXPECT_EQ(v.z, -3);
}

TEST(VectorHelpersTest, BetweenIsTheUnitDirectionAndZeroStaysZero) {
  KxVector out;
  // The difference is (3, 0, 4) with length 5, hence 0.6, 0 and 0.8.
  KxVectorBetween({1, 1, 1}, {4, 1, 5}, out);
  EXPECT_DOUBLE_EQ(out.x, 0.6);
  EXPECT_DOUBLE_EQ(out.y, 0.0);
  EXPECT_DOUBLE_EQ(out.z, 0.8);

  // Equal points have no direction, and dividing by the zero length would give NaN.
  KxVectorBetween({2, 3, 4}, {2, 3, 4}, out);
  EXPECT_EQ(out.x, 0.0);
  EXPECT_EQ(out.y, 0.0);
  EXPECT_EQ(out.z, 0.0);
}

// L-shape, counter-clockwise, whose second point is its reflex corner: the
// normal of the first three points points to the wrong side.
std::vector<KxPoint3d> LShapeWithReflexSecondPoint() {
  return {{2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 0, 0}, {2, 0, 0}};
}

TEST(PolygonPlaneNormalTest, ReflexCornerStillGivesThePolygonsSide) {
  const auto polygon = LShapeWithReflexSecondPoint();
  double nx, ny, nz;
  // The edges from the first point are (-1, 0) and (-1, 1), so the cross product has z = -1 * 1 -
  // 0 * -1 = -1, although the outline runs counter-clockwise.
  KxPlaneFromPoints(polygon[0], polygon[1], polygon[2], nx, ny, nz);
  ASSERT_LT(nz, 0) << "the corner at the second point is reflex";

  KxVector n;
  EXPECT_EQ(KxPolygonPlaneNormal(polygon, n), 1);
  EXPECT_NEAR(n.z, 1.0, 1e-12);
}

TEST(PolygonPlaneNormalTest, CollinearLeadingPointsAreSkippedOver) {
  // The first three points lie on the x axis and span no plane, so the normal has to come from
  // later points.
  const std::vector<KxPoint3d> polygon{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  KxVector n;
  EXPECT_EQ(KxPolygonPlaneNormal(polygon, n), 1);
  EXPECT_NEAR(n.z, 1.0, 1e-12);
}

TEST(PolygonPlaneNormalTest, TiltedConcavePolygon) {
  // The L-shape laid into the plane through the x axis tilted 30 degrees about it.
  const double c = std::cos(0.5235987755982988), s = std::sin(0.5235987755982988);
  std::vector<KxPoint3d> polygon;
  // The plane is spanned by (1, 0, 0) and (0, c, s), whose cross product is (0, -s, c). The shift
  // of 10 in x must not affect it.
  for (const KxPoint3d& p : LShapeWithReflexSecondPoint()) polygon.push_back({p.x + 10, p.y * c, p.y * s});
  KxVector n;
  EXPECT_EQ(KxPolygonPlaneNormal(polygon, n), 1);
  EXPECT_NEAR(n.x, 0.0, 1e-12);
  EXPECT_NEAR(n.y, -s, 1e-12);
  EXPECT_NEAR(n.z, c, 1e-12);
}

TEST(PolygonPlaneNormalTest, DegeneratePolygonsKeepTheDefault) {
  // Covers the empty list, too few points, and enough points that all lie on one line.
  const std::vector<std::vector<KxPoint3d>> cases{
      {},
      {{1, 2, 3}},
      {{0, 0, 0}, {1, 1, 1}},
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}},
  };
  for (const auto& polygon : cases) {
    // The nines must be replaced by the default normal even when the result is 0.
    KxVector n{9, 9, 9};
    EXPECT_EQ(KxPolygonPlaneNormal(polygon, n), 0) << polygon.size() << " points";
    EXPECT_EQ(n.z, 1.0);
    EXPECT_EQ(n.x, 0.0);
  }
}

}  // namespace
