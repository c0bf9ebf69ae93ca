// The circle's tolerances, each pinned from both sides: a case just inside
// and one just outside it.

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Constants.h"
#include "core/object/ObjectRef.h"
#include "entities/arc/Arc.h"
#include "entities/circle/Circle.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

constexpr double kInside = 0.9;
constexpr double kOutside = 1.1;

KxObjectRef<CKxCircle> Unit() { return KxMakeObject<CKxCircle>(KxPoint3d{0, 0, 0}, 1.0); }

// A distance up to 1e-4 past the length is still on the circle; a point is
// on it while its distance from the centre is within 1e-3 of the radius.
TEST(CircleTolerances, DistancesAndPointsOnTheCircleWithinTheirAllowance) {
  for (const double factor : {kInside, kOutside}) {
    const bool inside = factor == kInside;
    KxPoint3d point;
    EXPECT_EQ(inside, Unit()->GetPointAtDist(KX_2PI + factor * 1e-4, point) != FALSE) << factor;
    for (const double off : {factor * 1e-3, -factor * 1e-3}) {
      double distance = -1.0;
      const double r = 1.0 + off;
      EXPECT_EQ(inside, Unit()->GetDistAtPoint({0, r, 0}, distance) != FALSE) << off;
      if (inside) {
        EXPECT_NEAR(KX_PI_2, distance, 1e-12) << off;
      }
    }
  }
}

class CircleBreakTolerance : public quarn::test::EntityDrawing {};

// Break points less than 1e-4 apart in angle are one: the half circle that
// ends there is left; further apart they bound the arc left.
TEST_F(CircleBreakTolerance, BreakPointsWithin1e4OfEachOtherAreOne) {
  for (const double factor : {kInside, kOutside}) {
    CKxCircle* circle = AddToModel(new CKxCircle({0, 0, 0}, 1.0));
    const double a1 = 1.0;
    const double a2 = 1.0 + factor * 1e-4;
    CKxFigure* self = circle;
    CKxFigure* piece = nullptr;
    ASSERT_TRUE(circle->Break(self, {std::cos(a1), std::sin(a1), 0}, {std::cos(a2), std::sin(a2), 0}, piece));
    KxObjectRef<CKxFigure> held(piece);
    auto* arc = dynamic_cast<CKxArc*>(piece);
    ASSERT_NE(arc, nullptr) << factor;
    EXPECT_NEAR(a1, arc->GetEndAngle(), 1e-9) << factor;
    EXPECT_NEAR(factor == kInside ? a2 + KX_PI : a2, arc->GetStartAngle(), 1e-9) << factor;
  }
}

}  // namespace
