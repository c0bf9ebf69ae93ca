// The line's tolerances, pinned from both sides: a reference within 1e-6 of
// its foot on the line is the perpendicular snap point itself; another
// line's end within 1e-8 of the line makes the plane of two lines in space
// pass through the other's start instead.

#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/Matrix.h"
#include "core/object/ObjectRef.h"
#include "entities/line/Line.h"
#include "typelib/generated/figure_constants.h"

namespace {

TEST(LineTolerances, AReferenceWithin1e6OfItsFootIsThePerpendicularSnap) {
  KxMatrix identity;
  KxMatrix::Identity(identity);
  for (const double factor : {0.9, 1.1}) {
    for (const KxPoint3d& reference : {KxPoint3d{3, factor * 1e-6, 0}, KxPoint3d{3, 0, -factor * 1e-6}}) {
      auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{10, 0, 0});
      PointList found;
      ASSERT_TRUE(line->GetOsnapPoints(identity, KxOsnapPerpendicular, {}, reference, 0, found));
      ASSERT_EQ(1u, found.Count());
      const KxPoint3d snap = found.begin()->Point();
      EXPECT_TRUE(snap == (factor < 1.0 ? reference : KxPoint3d{3, 0, 0}))
          << factor << ": " << snap.x << " " << snap.y << " " << snap.z;
    }
  }
}

// A vertical line at x = 1.1 whose foot lies off the x axis by the factor
// times 1e-8 (near the unit line, where the distance is exact enough at
// that size). Just inside, the plane through the other's start is the x-z
// plane, where the lines meet at (1.1, 0, 0) on this line's extension; just
// outside, the plane through the end is the x-y plane, where the other line
// is a single point and nothing meets.
TEST(LineTolerances, AnEndWithin1e8OfTheLineTakesThePlaneThroughTheStart) {
  for (const double factor : {0.9, 1.1}) {
    SCOPED_TRACE(factor);
    auto line = KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{1, 0, 0});
    auto other = KxMakeObject<CKxLine>(KxPoint3d{1.1, factor * 1e-8, 1}, KxPoint3d{1.1, factor * 1e-8, 0});
    std::vector<CKxDoublePoint> points;
    const bool found = line->IntersectWith(*other, 3, points, 0, false, 1);
    if (factor < 1.0) {
      ASSERT_TRUE(found);
      ASSERT_EQ(1u, points.size());
      const KxPoint3d meet = points[0].ToPoint3d();
      EXPECT_NEAR(1.1, meet.x, 1e-9);
      EXPECT_NEAR(0.0, meet.y, 1e-7);
      EXPECT_NEAR(0.0, meet.z, 1e-9);
    } else {
      EXPECT_FALSE(found);
      EXPECT_TRUE(points.empty());
    }
  }
}

}  // namespace
