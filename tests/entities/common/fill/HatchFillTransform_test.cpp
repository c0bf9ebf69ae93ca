// The fill group through its entity's transformation.

#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "core/convert/EcsPoints.h"
#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "entities/common/fill/HatchFill.h"
#include "entities/common/fill/HatchPatternMatrix.h"
#include "tests/entities/common/fill/FillTestSupport.h"

namespace {

using quarn::test::SampleRecord;
using quarn::test::TestFillOwner;

constexpr double kTolerance = 1e-9;

KxMatrix Scaled(double sx, double sy) {
  KxMatrix m;
  m(0, 0) = sx;
  m(1, 1) = sy;
  return m;
}

// Hatch angle 0.3, scale 2, the sample pattern's copy brought to both, then
// the fill word base.
void Make(KxHatchFill& fill, WORD base) {
  fill.SetHatchAngle(0.3);
  fill.SetHatchScale(2.0);
  fill.SetHatchPattern(SampleRecord());
  fill.SetFillMode(base);
}

void Transform(KxHatchFill& fill, const KxMatrix& m) {
  fill.Transformby(m, KxCalcEcsPoints(KxVector{0.0, 0.0, 1.0}, m, 0.0, 0.0, 0.0));
}

std::vector<BYTE> CopyOf(const KxHatchFill& fill) { return {fill.GetPattern().begin(), fill.GetPattern().end()}; }

TEST(HatchFillTransform, TheIdentityChangesNothing) {
  TestFillOwner owner;
  KxHatchFill fill(owner);
  Make(fill, 12);
  const std::vector<BYTE> before = CopyOf(fill);
  Transform(fill, KxMatrix{});
  EXPECT_EQ(fill.GetHatchAngle(), 0.3);
  EXPECT_EQ(fill.GetHatchScale(), 2.0);
  EXPECT_EQ(CopyOf(fill), before);
}

struct TransformCase {
  const char* name;
  WORD base;
  KxMatrix m;
  double angle;  // the hatch angle after, from 0.3
  double scale;  // the hatch scale after, from 2
};

TEST(HatchFillTransform, AngleAndScaleFollowTheMatrixAndTheCopyIsTransformed) {
  KxMatrix turn;
  KxMatrix::RotationZ(KX_PI_2, turn);
  const TransformCase cases[] = {
      // A mirrored named pattern keeps its angle: its copy is mirrored.
      {"mirror of a named pattern", 12, Scaled(-1.0, 1.0), 0.3, 2.0},
      {"mirror of a named pattern with its boundary hidden", 76, Scaled(1.0, -1.0), 0.3, 2.0},
      {"mirror of a single hatch", 9, Scaled(-1.0, 1.0), 2.8415926535897933, 2.0},
      // Not uniform: the hatch scale stays.
      {"stretch along x", 12, Scaled(2.0, 1.0), 0.1534521948918494, 2.0},
      {"uniform scale", 12, Scaled(3.0, 3.0), 0.3, 6.0},
      {"uniform scale with a mirror", 9, Scaled(-3.0, 3.0), 2.8415926535897933, 6.0},
      {"quarter turn", 12, turn, 0.3 + KX_PI_2, 2.0},
  };
  for (const TransformCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestFillOwner owner;
    KxHatchFill fill(owner);
    Make(fill, c.base);
    std::vector<BYTE> expectedCopy = CopyOf(fill);
    TransformHatchPattern(c.m, expectedCopy, 1);
    ASSERT_NE(expectedCopy, CopyOf(fill));

    Transform(fill, c.m);
    EXPECT_NEAR(fill.GetHatchAngle(), c.angle, kTolerance);
    EXPECT_NEAR(fill.GetHatchScale(), c.scale, kTolerance);
    EXPECT_EQ(CopyOf(fill), expectedCopy);
    EXPECT_EQ(owner.undoRecords, 0);
  }
}

// A frame whose scales are opposite within 1e-7 (as a ratio) is a mirror: a
// named pattern keeps its angle; a little more apart, the angle follows the
// matrix as for any other transformation.
TEST(HatchFillTransform, ScalesOppositeWithin1e7AreAMirror) {
  for (const double factor : {0.9, 1.1}) {
    SCOPED_TRACE(factor);
    TestFillOwner owner;
    KxHatchFill fill(owner);
    Make(fill, 12);
    KxEcsFrame frame;
    frame.xScale = -(1.0 + factor * 1e-7);
    frame.yScale = 1.0;
    fill.Transformby(Scaled(-1.0, 1.0), frame);
    EXPECT_NEAR(factor < 1.0 ? 0.3 : KX_PI - 0.3, fill.GetHatchAngle(), kTolerance);
  }
}

}  // namespace
