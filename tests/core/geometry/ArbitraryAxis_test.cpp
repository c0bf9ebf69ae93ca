/*
 * Checks how a local frame is built from an extrusion direction and how points and angles are
 * carried between that frame and the world. The X axis is the cross product of a world axis with
 * the direction, and Y follows from the direction and X. World Y is used when the direction is
 * close to the world Z line, and world Z otherwise. Directions that are not unit length, or that
 * match world Z, leave the identity. Rotation about a free axis is tested at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/RenderGeometry.h"

namespace {

// Columns 0 to 2 of a frame are its X, Y and Z axes in world coordinates; column 3 is the
// translation.
KxVector Column(const KxMatrix& m, int c) { return {m(0, c), m(1, c), m(2, c)}; }

// A tolerance of 0 demands equal values, which some callers use to prove that a vector was copied
// or snapped and not computed.
void ExpectVector(const KxVector& v, const KxVector& expected, double tol, const char* what) {
  EXPECT_NEAR(v.x, expected.x, tol) << what;
  EXPECT_NEAR(v.y, expected.y, tol) << what;
  EXPECT_NEAR(v.z, expected.z, tol) << what;
}

bool IsIdentity(const KxMatrix& m) { return !KxMatrix::NotEqual(m, KxMatrix{}); }

struct FrameCase {
  const char* name;
  KxVector n;
  bool identity;       // the frame stays the identity
  KxVector expectedX;  // object X axis in world coordinates (when built)
};

// x just below and exactly at the 1/64 threshold, on the unit sphere.
const double kBelow = KX_ARBITRARY_AXIS_THRESHOLD - 1e-9;
const double kAt = KX_ARBITRARY_AXIS_THRESHOLD;

TEST(FromExtrusionTest, Table) {
  // The two sides of the threshold give very different axes. For n = (k, 0, s), world Y x n = (s,
  // 0, -k), but world Z x n = (0, k, 0), which normalises to (0, 1, 0). The expected X for
  // identity rows is left empty because the loop skips it.
  const FrameCase cases[] = {
      {"world Z", {0, 0, 1}, true, {}},
      {"within 1e-6 of Z", {1e-7, 0, 1}, true, {}},
      {"length 2", {0, 0, 2}, true, {}},
      {"not unit", {0.5, 0, 0.5}, true, {}},
      {"minus Z uses world Y", {0, 0, -1}, false, {-1, 0, 0}},
      {"world X uses world Z", {1, 0, 0}, false, {0, 1, 0}},
      {"just below 1/64 uses world Y",
       {kBelow, 0, std::sqrt(1 - kBelow * kBelow)},
       false,
       {std::sqrt(1 - kBelow * kBelow), 0, -kBelow}},
      {"at 1/64 uses world Z", {kAt, 0, std::sqrt(1 - kAt * kAt)}, false, {0, 1, 0}},
      {"y at 1/64 uses world Z", {0, kAt, std::sqrt(1 - kAt * kAt)}, false, {-1, 0, 0}},
  };
  for (const FrameCase& c : cases) {
    KxMatrix frame;
    frame(0, 3) = 42.0;  // must be reset
    KxMatrix::FromExtrusion(c.n, frame);
    if (c.identity) {
      EXPECT_TRUE(IsIdentity(frame)) << c.name;
      continue;
    }
    ExpectVector(Column(frame, 0), c.expectedX, 1e-9, c.name);
    // Z must be the extrusion itself, without rounding.
    ExpectVector(Column(frame, 2), c.n, 0.0, c.name);
    KxVector y;
    // Y is Z x X in that order; swapping the operands would describe a left-handed frame.
    KxVector::CrossProduct(c.n, Column(frame, 0), y);
    ExpectVector(Column(frame, 1), y, 1e-9, c.name);
    EXPECT_EQ(frame(0, 3), 0.0) << c.name;
  }
}

TEST(FromExtrusionTest, MinusZGivesExactAxes) {
  KxMatrix frame;
  KxMatrix::FromExtrusion({0, 0, -1}, frame);
  ExpectVector(Column(frame, 0), {-1, 0, 0}, 0.0, "X");
  ExpectVector(Column(frame, 1), {0, 1, 0}, 0.0, "Y");
}

TEST(ExtrusionToOcsMatrixTest, TighterTolerancesThanFromExtrusion) {
  // (1e-7, 0, 1) passes as the default extrusion at 1e-6 but not at 1e-8; its
  // squared length 1 + 1e-14 is unit either way.
  KxMatrix frame;
  KxgeoRenderGeometry::ExtrusionToOcsMatrix({1e-7, 0, 1}, frame);
  ASSERT_FALSE(IsIdentity(frame));
  ExpectVector(Column(frame, 0), {1, 0, -1e-7}, 1e-15, "X from world Y");
  // Plain normalising would leave about 1 - 5e-15 here, which a double can tell from 1, so exact
  // equality proves the snap.
  EXPECT_EQ(frame(0, 0), 1.0);  // snapped
  ExpectVector(Column(frame, 1), {0, 1, 0}, 0.0, "Y");

  // The matrix still holds the frame built above, so the identity must be written and not just
  // left alone.
  KxgeoRenderGeometry::ExtrusionToOcsMatrix({1e-9, 0, 1}, frame);
  EXPECT_TRUE(IsIdentity(frame));
  // Squared length 1 + 2e-8 is unit for FromExtrusion (1e-7) but not here (1e-8).
  const KxVector slightlyLong{0, 0.6, 0.8 * (1 + 1.25e-8)};
  // The squared length is 0.36 + 0.64 * (1 + 2.5e-8), about 1 + 1.6e-8, which lies between the two
  // tolerances. One function therefore refuses the vector and the other builds a frame.
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(slightlyLong, frame);
  EXPECT_TRUE(IsIdentity(frame));
  KxMatrix::FromExtrusion(slightlyLong, frame);
  EXPECT_FALSE(IsIdentity(frame));
}

TEST(OcsTest, WorldAndObjectCoordinatesRoundTrip) {
  const KxVector n{0.6, 0, 0.8};
  const KxPoint3d p{1, 2, 3};
  KxPoint3d world, back;
  KxMatrix::OcsToWorld(p, n, world);
  // The inverse direction of OcsToWorld: world coordinates back into the frame of the extrusion.
  KxMatrix::TransformByExtrusion(world, n, back);
  ExpectVector(back, p, 1e-12, "round trip");
  // The object Z axis is the extrusion.
  KxMatrix::OcsToWorld({0, 0, 5}, n, world);
  // 5 * (0.6, 0, 0.8) = (3, 0, 4).
  ExpectVector(world, {3, 0, 4}, 1e-12, "z axis");

  KxMatrix::OcsToWorld(p, {0, 0, 1}, world);
  ExpectVector(world, p, 0.0, "default extrusion");
}

TEST(OcsTest, AngleToWorld) {
  EXPECT_EQ(KxMatrix::OcsAngleToWorld(0.5, {0, 0, 1}), 0.5);
  // Under (0, 0, -1) the object X axis is world -X: theta becomes pi - theta.
  EXPECT_NEAR(KxMatrix::OcsAngleToWorld(0.5, {0, 0, -1}), KX_PI - 0.5, 1e-9);
  EXPECT_NEAR(KxMatrix::OcsAngleToWorld(2.0, {0, 0, -1}), KX_PI - 2.0, 1e-9);
  // pi - 4 is about -0.86, so a turn is added to bring the result to about 5.42.
  EXPECT_NEAR(KxMatrix::OcsAngleToWorld(4.0, {0, 0, -1}), KX_2PI + KX_PI - 4.0, 1e-9);
}

struct AxisCase {
  const char* name;
  KxVector axis;
  KxPoint3d through;
  double angle;
  KxPoint3d in, expected;
};

TEST(RotationAboutAxisTest, Table) {
  const double third = 2 * KX_PI / 3;
  // Axes need not be unit length: -3 along Y rotates like -1. A length of 1e-9 counts as no axis,
  // and then neither the angle nor the point it passes through has an effect.
  const AxisCase cases[] = {
      {"Z through (1,0,0)", {0, 0, 1}, {1, 0, 0}, KX_PI_2, {2, 0, 0}, {1, 1, 0}},
      {"right-handed about +X", {1, 0, 0}, {0, 0, 0}, KX_PI_2, {0, 1, 0}, {0, 0, 1}},
      {"unnormalised -Y", {0, -3, 0}, {0, 0, 0}, KX_PI_2, {1, 0, 0}, {0, 0, 1}},
      {"diagonal cycles the axes", {1, 1, 1}, {0, 0, 0}, third, {1, 0, 0}, {0, 1, 0}},
      {"zero axis is the identity", {1e-9, 0, 0}, {5, 5, 5}, 1.0, {1, 2, 3}, {1, 2, 3}},
  };
  for (const AxisCase& c : cases) {
    KxMatrix m;
    KxMatrix::RotationAboutAxis(c.axis, c.through, c.angle, m);
    ExpectVector(KxMatrix::TransformPoint(m, c.in), c.expected, 1e-9, c.name);
    // Points on the axis stay where they are.
    ExpectVector(KxMatrix::TransformPoint(m, c.through), c.through, 1e-9, c.name);
  }
}

}  // namespace
