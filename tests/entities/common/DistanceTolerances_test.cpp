// The tolerances of the distance members of the line and the arc, each
// pinned from both sides: a case just inside and one just outside it.

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/line/Line.h"

namespace {

constexpr double kInside = 0.9;
constexpr double kOutside = 1.1;

// A 3-4-5 line: its length is 5.
KxObjectRef<CKxLine> Line() { return KxMakeObject<CKxLine>(KxPoint3d{0, 0, 0}, KxPoint3d{3, 4, 0}); }

// A quarter of the unit circle.
KxObjectRef<CKxArc> Quarter() { return KxMakeObject<CKxArc>(KxPoint3d{0, 0, 0}, 1.0, 0.0, KX_PI_2); }

TEST(DistanceTolerances, APointAtADistanceUpTo1e4PastTheEndIsFound) {
  for (const double factor : {kInside, kOutside}) {
    KxPoint3d point;
    EXPECT_EQ(factor == kInside, Line()->GetPointAtDist(5.0 + factor * 1e-4, point) != FALSE) << factor;
    EXPECT_EQ(factor == kInside, Quarter()->GetPointAtDist(KX_PI_2 + factor * 1e-4, point) != FALSE) << factor;
  }
}

TEST(DistanceTolerances, ALineDistanceWithin1e8OfTheLengthIsTheEndPointItself) {
  KxPoint3d point;
  ASSERT_TRUE(Line()->GetPointAtDist(5.0 - kInside * 1e-8, point));
  EXPECT_TRUE(point == (KxPoint3d{3, 4, 0}));
  ASSERT_TRUE(Line()->GetPointAtDist(5.0 - kOutside * 1e-8, point));
  EXPECT_FALSE(point == (KxPoint3d{3, 4, 0}));
}

// Off the line by h, the two distances to the ends exceed the length by
// e: h^2 = 2.5 e + e^2 / 4 from the middle of the 3-4-5 line.
TEST(DistanceTolerances, APointIsOnTheLineWhileItsDistancesToTheEndsExceedTheLengthBy1e4AtMost) {
  for (const double factor : {kInside, kOutside}) {
    const double excess = factor * 1e-4;
    const double h = std::sqrt(2.5 * excess + excess * excess / 4.0);
    const KxPoint3d off{1.5 - 0.8 * h, 2.0 + 0.6 * h, 0.0};
    double distance = -1.0;
    EXPECT_EQ(factor == kInside, Line()->GetDistAtPoint(off, distance) != FALSE) << factor;
  }
}

// Within the sweep, a point within 1e-4 of the end angle is at the whole
// length; further in it is where it lies.
TEST(DistanceTolerances, AnArcPointWithin1e4OfTheEndAngleIsAtTheWholeLength) {
  for (const double factor : {kInside, kOutside}) {
    const double angle = KX_PI_2 - factor * 1e-4;
    double distance = -1.0;
    ASSERT_TRUE(Quarter()->GetDistAtPoint({std::cos(angle), std::sin(angle), 0.0}, distance)) << factor;
    if (factor == kInside) {
      EXPECT_EQ(KX_PI_2, distance);
    } else {
      EXPECT_NEAR(angle, distance, 1e-12);
    }
  }
}

}  // namespace
