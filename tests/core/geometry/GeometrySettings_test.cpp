/*
 * Checks two shared settings, the zero-sweep switch and the curve resolution, and that a guard
 * puts their former values back when its scope ends, so that later tests find the defaults again.
 */
#include "core/geometry/GeometrySettings.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(GeometrySettings, FullCircleSwitchIsOffAtStartAndMirrorsBit25) {
  EXPECT_FALSE(KxZeroSweepIsFullCircle());
  {
    KxGeometrySettingsGuard guard;
    KxSetZeroSweepFromActionFlags(0x2000000);
    EXPECT_TRUE(KxZeroSweepIsFullCircle());
    KxSetZeroSweepFromActionFlags(0xFDFFFFFF);  // every bit but 25
    EXPECT_FALSE(KxZeroSweepIsFullCircle());
    KxSetZeroSweepIsFullCircle(true);
  }
  EXPECT_FALSE(KxZeroSweepIsFullCircle());  // restored by the guard
}

// The sign is dropped before clamping to 1..20000, so -7 becomes 7. The smallest LONG has no
// positive counterpart and must still end at the upper limit.
TEST(GeometrySettings, CurveResolutionIsClampedAndRestored) {
  EXPECT_EQ(KxCurveResolution(), 500);
  {
    KxGeometrySettingsGuard guard(true);
    const struct {
      LONG in, stored;
    } cases[] = {{-7, 7}, {0, 1}, {25000, 20000}, {20000, 20000}, {std::numeric_limits<LONG>::min(), 20000}, {64, 64}};
    for (const auto& c : cases) EXPECT_EQ(KxSetCurveResolution(c.in), c.stored) << c.in;
    EXPECT_EQ(KxCurveResolution(), 64);
  }
  EXPECT_EQ(KxCurveResolution(), 500);
  EXPECT_FALSE(KxZeroSweepIsFullCircle());
}

}  // namespace
