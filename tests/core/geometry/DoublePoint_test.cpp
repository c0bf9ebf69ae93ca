/*
 * Exercises the point types and the searches over point arrays. The searches follow different
 * rules: FindNearest measures in XY and ignores anything 1e7 or more away, while
 * KxFindPointInArray also compares z and returns an index. Vertices carry a bulge and flags beside
 * their position, and transforming or comparing them concerns the position alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/Constants.h"
#include "core/geometry/DoublePoint.h"
#include "core/geometry/PlineVertex.h"
#include "core/geometry/Point2d.h"

namespace {

// The default tolerance of 0 demands exact equality; results that went through sine and cosine
// need a small one.
void ExpectXYZ(const CKxDoublePoint& p, double x, double y, double z, double tol = 0.0) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

TEST(DoublePointTest, Constructors) {
  ExpectXYZ(CKxDoublePoint{}, 0, 0, 0);
  ExpectXYZ(CKxDoublePoint(1, 2, 3), 1, 2, 3);
  const double xyz[3] = {4, 5, 6};
  ExpectXYZ(CKxDoublePoint(xyz), 4, 5, 6);
  // Polar form: from (1, 1) go 2 in the direction pi/2, giving (1, 3), with z taken over from the
  // base point.
  ExpectXYZ(CKxDoublePoint(KxPoint3d{1, 1, 9}, KX_PI_2, 2.0), 1, 3, 9, 1e-12);

  double x, y, z;
  CKxDoublePoint(7, 8, 9).GetXYZ(x, y, z);
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 8);
  EXPECT_EQ(z, 9);
}

TEST(DoublePointTest, TransformBy) {
  CKxDoublePoint p(1, 0, 2);
  KxMatrix turn;
  KxMatrix::RotationZ(KX_PI_2, turn);
  p.TransformBy(turn);
  ExpectXYZ(p, 0, 1, 2, 1e-12);
}

struct NearestCase {
  const char* name;
  std::vector<CKxDoublePoint> points;
  double expectedX;  // x of the expected result; 99 means out untouched
};

// The return value is 1 even for an empty array, so a caller can recognise a search without result
// only by out keeping its old value.
TEST(FindNearestTest, Table) {
  const NearestCase cases[] = {
      {"empty array", {}, 99},
      {"nearest by XY, z ignored", {{5, 0, 0}, {1, 0, 1000}, {3, 0, 0}}, 1},
      {"first of equally near wins", {{2, 0, 0}, {-2, 0, 0}}, 2},
      {"everything at 1e7 or farther", {{1e7, 0, 0}, {0, -2e7, 0}}, 99},
      {"just inside 1e7", {{1e7, 0, 0}, {9999999.5, 0, 0}}, 9999999.5},
  };
  for (const NearestCase& c : cases) {
    CKxDoublePoint out(99, 99, 99);
    EXPECT_EQ(CKxDoublePoint::FindNearest(CKxDoublePoint{}, c.points, out), 1) << c.name;
    EXPECT_EQ(out.x, c.expectedX) << c.name;
  }
}

// The lowest matching index wins: the z values 1 and 1.0001 differ by 1e-4, so a tolerance of 1e-3
// already accepts index 1.
TEST(PointArrayTest, FindPointInArray) {
  const std::vector<CKxDoublePoint> points{{0, 0, 0}, {1, 1, 1}, {1, 1, 1.0001}};
  EXPECT_EQ(KxFindPointInArray({1, 1, 1.0001}, points, 1e-6), 2);
  EXPECT_EQ(KxFindPointInArray({1, 1, 1.0001}, points, 1e-3), 1);
  EXPECT_EQ(KxFindPointInArray({2, 2, 2}, points, 1e-3), -1);
}

// The first of several equal points stays, the order of the rest is kept, and the new size is
// returned.
TEST(PointArrayTest, RemoveDuplicatePoints) {
  std::vector<CKxDoublePoint> points{{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {2, 0, 0}};
  EXPECT_EQ(RemoveDuplicatePoints(points, 1e-6), 3);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].x, 1);
  EXPECT_EQ(points[2].x, 2);

  std::vector<CKxDoublePoint> one{{5, 5, 5}};
  EXPECT_EQ(RemoveDuplicatePoints(one, 1.0), 1);
  ExpectXYZ(one[0], 5, 5, 5);

  // C equals B, which equals A; B goes, and C goes too because it has an equal
  // earlier in the array even though that one was removed.
  std::vector<CKxDoublePoint> chain{{0, 0, 0}, {0.6, 0, 0}, {1.2, 0, 0}};
  EXPECT_EQ(RemoveDuplicatePoints(chain, 0.7), 1);
}

TEST(PlineVertexTest, ValuesDistanceAndTransform) {
  PlineVertex v(1, 2, 3, 0.5);
  EXPECT_EQ(v.flags, 0u);
  EXPECT_EQ(v.GetBulge(), 0.5);
  // Bulge and flags differ from v on purpose; the comparison has to succeed on position alone.
  PlineVertex w(KxPoint3d{1, 2, 3 + 1e-9}, -1.0, 7);
  EXPECT_TRUE(v.IsEqualTol(w, 1e-8));
  EXPECT_FALSE(v.IsEqualTol(PlineVertex(4, 6, 3, 0), 1e-8));
  EXPECT_DOUBLE_EQ(v.Distance(PlineVertex(4, 6, 3, 0)), 5.0);

  KxMatrix shift;
  KxMatrix::Translation(1, 0, 0, shift);
  w.Transform(shift);
  double x, y, z;
  w.GetPoint(x, y, z);
  EXPECT_EQ(x, 2);
  EXPECT_EQ(w.bulge, -1.0);
  EXPECT_EQ(w.flags, 7u);

  w.Set(KxPoint3d{0, 0, 0}, 0.25, 1);
  EXPECT_EQ(w.x, 0);
  EXPECT_EQ(w.bulge, 0.25);
  EXPECT_EQ(w.flags, 1u);
}

TEST(Point2dTest, StartsAtZero) {
  const CKxPoint2d p;
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(p.kind, 0);
  EXPECT_EQ(p.z, 0);
}

}  // namespace
