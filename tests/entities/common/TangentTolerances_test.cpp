// The round figures' tangent snap, pinned from both sides: a point within
// 1e-5 of the circle is its own tangent point, whether just outside the
// circle or just inside it; a little farther out there are two, a little
// farther in none.

#include <gtest/gtest.h>

#include "core/geometry/Point3d.h"
#include "entities/common/RoundFrame.h"

namespace {

TEST(TangentTolerances, APointWithin1e5OfTheCircleIsItsOwnTangentPoint) {
  const KxRoundFrame frame = KxRoundFrame::Of(KxVector{0, 0, 1}, KxPoint3d{2, 3, 0}, 1.0);
  struct Case {
    double factor;
    double side;  // +1 outside the circle, -1 inside
    int count;
  };
  for (const Case c : {Case{0.9, 1, 1}, Case{1.1, 1, 2}, Case{0.9, -1, 1}, Case{1.1, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.factor << " " << c.side);
    const KxPoint3d from{2 + 1 + c.side * c.factor * 1e-5, 3, 0};
    KxPoint3d out[2];
    ASSERT_EQ(c.count, KxRoundTangentPoints(frame, from, out));
    if (c.count == 1) EXPECT_TRUE(out[0] == from);
  }
}

}  // namespace
