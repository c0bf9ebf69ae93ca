#include "core/convert/EcsPoints.h"

#include <gtest/gtest.h>

#include "core/geometry/Constants.h"

namespace {

constexpr double kTol = 1e-9;

TEST(EcsPoints, IdentityKeepsTheFrame) {
  const KxMatrix identity;
  const KxEcsFrame f = KxCalcEcsPoints({0, 0, 1}, identity, 0.5, 7.0, -1.0);
  EXPECT_DOUBLE_EQ(f.normal.z, 1.0);
  EXPECT_NEAR(f.rotation, 0.0, kTol);
  EXPECT_NEAR(f.angle1, 0.5, kTol);
  EXPECT_NEAR(f.angle2, 7.0 - KX_2PI, 1e-9);  // normalised
  EXPECT_NEAR(f.angle3, KX_2PI - 1.0, 1e-9);
  EXPECT_NEAR(f.xScale, 1.0, kTol);
  EXPECT_NEAR(f.yScale, 1.0, kTol);
  EXPECT_NEAR(f.zScale, 1.0, kTol);
}

TEST(EcsPoints, RotationAndScaleInThePlane) {
  KxMatrix m;
  KxMatrix rotate;
  KxMatrix::RotationZ(KX_PI_2, rotate);
  KxMatrix scale;
  KxMatrix::Scaling(2.0, 3.0, 4.0, scale);
  KxMatrix move;
  KxMatrix::Translation(5.0, 6.0, 7.0, move);
  KxMatrix::Multiply(m, scale, m);
  KxMatrix::Multiply(m, rotate, m);
  KxMatrix::Multiply(m, move, m);  // the translation changes nothing of the frame

  const KxEcsFrame f = KxCalcEcsPoints({0, 0, 1}, m, 0.0, KX_PI_2, KX_PI);
  EXPECT_NEAR(f.normal.z, 1.0, kTol);
  EXPECT_NEAR(f.rotation, KX_PI_2, 1e-9);
  EXPECT_NEAR(f.angle1, KX_PI_2, 1e-9);
  EXPECT_NEAR(f.angle2, KX_PI, 1e-9);
  EXPECT_NEAR(f.angle3, KX_3PI_2, 1e-9);
  EXPECT_NEAR(f.xScale, 2.0, 1e-9);
  EXPECT_NEAR(f.yScale, 3.0, 1e-9);
  EXPECT_NEAR(f.zScale, 4.0, 1e-9);
}

TEST(EcsPoints, MirrorFlipsTheNormal) {
  KxMatrix mirror;
  KxMatrix::Identity(mirror);
  mirror(2, 2) = -1.0;
  const KxEcsFrame f = KxCalcEcsPoints({0, 0, 1}, mirror, 0.25, 0.0, 0.0);
  EXPECT_NEAR(f.normal.z, -1.0, kTol);
  // The flipped plane's object X axis runs along world -X: the old X axis lies
  // at half a turn, an angle is mirrored, and the Y axis comes out reversed.
  EXPECT_NEAR(f.rotation, KX_PI, 1e-9);
  EXPECT_NEAR(f.angle1, KX_PI - 0.25, 1e-9);
  EXPECT_NEAR(f.xScale, 1.0, 1e-9);
  EXPECT_NEAR(f.yScale, -1.0, 1e-9);
  EXPECT_NEAR(f.zScale, 1.0, 1e-9);
}

}  // namespace
