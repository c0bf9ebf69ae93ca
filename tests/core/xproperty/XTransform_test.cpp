/*
 * Checks what a move, scale or rotate matrix does to a single extended-data value, depending on
 * the kind its code names. The helpers wrap a point or a number into a value by way of a record
 * and read it back the same way. An empty result means the matrix leaves that value as it was, so
 * the tests check for emptiness as well as for new numbers.
 */
#include "core/xproperty/XTransform.h"

#include <gtest/gtest.h>

#include "core/geometry/Constants.h"

namespace {

// The result is dereferenced unchecked, so the code has to be a value kind.
KxXValue Point(DWORD code, const KxPoint3d& p) {
  KxXValueRecord record;
  record.code = code;
  record.SetPoint(p);
  return *KxXValue::FromRecord(record);
}

KxXValue Real(DWORD code, double v) {
  KxXValueRecord record;
  record.code = code;
  record.SetReal(v);
  return *KxXValue::FromRecord(record);
}

KxPoint3d PointOf(const KxXValue& value) {
  KxXValueRecord record;
  value.ToRecord(record);
  return record.Point();
}

double RealOf(const KxXValue& value) {
  KxXValueRecord record;
  value.ToRecord(record);
  return record.Real();
}

void ExpectNear(const KxPoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
  EXPECT_NEAR(p.z, z, 1e-12);
}

TEST(KxXTransformTest, QuarterTurnMovesPositionsAndDirectionsOnly) {
  KxMatrix turn;
  KxMatrix::RotationZ(KX_PI / 2, turn);
  const auto pos = KxXTransformValue(Point(XD_WORLDPOS, {1, 0, 0}), turn);
  ASSERT_TRUE(pos);
  ExpectNear(PointOf(*pos), 0, 1, 0);
  const auto dir = KxXTransformValue(Point(XD_WORLDDIR, {1, 0, 0}), turn);
  ASSERT_TRUE(dir);
  ExpectNear(PointOf(*dir), 0, 1, 0);
  // Same coordinates as above, but a plain point is not tied to the drawing's space and stays out
  // of the turn.
  EXPECT_FALSE(KxXTransformValue(Point(XD_POINT, {1, 0, 0}), turn));
  // A pure rotation has an X scale of 1: distances stay what they were.
  const auto dist = KxXTransformValue(Real(XD_DIST, 5.0), turn);
  ASSERT_TRUE(dist);
  EXPECT_NEAR(RealOf(*dist), 5.0, 1e-12);
}

TEST(KxXTransformTest, PureTranslationMovesPositionsButNotDisplacementsOrDirections) {
  const KxMatrix move = KxXMoveMatrix({0, 0, 0}, {2, 3, 4});
  const auto pos = KxXTransformValue(Point(XD_WORLDPOS, {1, 1, 1}), move);
  ASSERT_TRUE(pos);
  ExpectNear(PointOf(*pos), 3, 4, 5);
  // A displacement is the difference of two positions, so the shift cancels out.
  EXPECT_FALSE(KxXTransformValue(Point(XD_WORLDDISP, {1, 1, 1}), move));
  EXPECT_FALSE(KxXTransformValue(Point(XD_WORLDDIR, {1, 1, 1}), move));
}

TEST(KxXTransformTest, DisplacementFollowsEveryMatrixButATranslation) {
  const auto scale = KxXScaleMatrix({0, 0, 0}, 2, 2, 2, 0);
  ASSERT_TRUE(scale);
  const auto disp = KxXTransformValue(Point(XD_WORLDDISP, {1, 1, 1}), *scale);
  ASSERT_TRUE(disp);
  ExpectNear(PointOf(*disp), 2, 2, 2);
  // Scaling does not turn about Z: directions stay.
  EXPECT_FALSE(KxXTransformValue(Point(XD_WORLDDIR, {1, 1, 1}), *scale));
}

// 1.5 * 2 = 3.0. The turn of 0.3 must not enter: taking the first matrix element as the factor
// would give 2 * cos 0.3, about 1.91.
TEST(KxXTransformTest, UniformScaleMultipliesDistancesAndScaleFactors) {
  const auto scale = KxXScaleMatrix({5, 5, 0}, 2, 2, 2, 0.3);
  ASSERT_TRUE(scale);
  for (const DWORD code : {DWORD{XD_DIST}, DWORD{XD_SCALE}}) {
    const auto value = KxXTransformValue(Real(code, 1.5), *scale);
    ASSERT_TRUE(value);
    EXPECT_NEAR(RealOf(*value), 3.0, 1e-12);
  }
  EXPECT_FALSE(KxXTransformValue(Real(XD_REAL, 1.5), *scale));
}

// A zero X or Y factor yields no matrix, while a zero Z factor is accepted.
TEST(KxXTransformTest, IdentityAndDegenerateScalesChangeNothing) {
  EXPECT_FALSE(KxXTransformValue(Point(XD_WORLDPOS, {1, 2, 3}), KxMatrix{}));
  EXPECT_FALSE(KxXScaleMatrix({0, 0, 0}, 0, 1, 1, 0));
  EXPECT_FALSE(KxXScaleMatrix({0, 0, 0}, 1, 0, 1, 0));
  EXPECT_TRUE(KxXScaleMatrix({0, 0, 0}, 1, 1, 0, 0));
}

// Seen from the base (1, 1), the point (2, 1) is at (1, 0). Half a turn makes that (-1, 0), and
// adding the base gives (0, 1).
TEST(KxXTransformTest, RotationAboutABasePoint) {
  const KxMatrix turn = KxXRotateMatrix({1, 1, 0}, KX_PI);
  const auto pos = KxXTransformValue(Point(XD_WORLDPOS, {2, 1, 0}), turn);
  ASSERT_TRUE(pos);
  ExpectNear(PointOf(*pos), 0, 1, 0);
  double rz = 0, sx = 0;
  KxXDecomposeRotationScale(turn, rz, sx);
  EXPECT_NEAR(rz, KX_PI, 1e-9);
  EXPECT_NEAR(sx, 1.0, 1e-12);
}

}  // namespace
