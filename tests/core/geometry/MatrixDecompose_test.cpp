/*
 * Checks how a matrix is taken apart into scale, Z rotation, extrusion normal and offset, and into
 * three whole-degree rotations. The main checks are round trips: Compose or FromUcsAngles builds a
 * matrix, the code under test reports its parts, and a second build from those parts must give the
 * same elements. Matrices are compared instead of parts because one matrix can have several valid
 * sets of parts. Smaller tests pin exact values, the flag bits and the finite results for awkward
 * input.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/RenderGeometry.h"

namespace {

struct Parts {
  double sx, sy, sz, rz;
  KxVector n;
  double ox, oy, oz;
};

// Value-initialises the parts and lets Decompose fill them through its output references, so a
// test can take the whole result from one call.
Parts DecomposeOf(const KxMatrix& m) {
  Parts p{};
  KxMatrix::Decompose(m, p.sx, p.sy, p.sz, p.rz, p.n, p.ox, p.oy, p.oz);
  return p;
}

// Scale first, then the Z rotation, the extrusion frame and the offset.
KxMatrix Recompose(const Parts& p) {
  // Each product writes back into its own first operand, and step is rebuilt before every use.
  // Multiply applies the first operand first, so the order of these calls is the order in which a
  // point is transformed.
  KxMatrix m, step;
  KxMatrix::Scaling(p.sx, p.sy, p.sz, m);
  KxMatrix::RotationZ(p.rz, step);
  KxMatrix::Multiply(m, step, m);
  KxgeoRenderGeometry::ExtrusionToOcsMatrix(p.n, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::Translation(p.ox, p.oy, p.oz, step);
  KxMatrix::Multiply(m, step, m);
  return m;
}

struct Composition {
  const char* name;
  double sx, sy, sz;
  double ax, ay, az;  // radians, applied Z first, then Y, then X
  KxPoint3d offset;
};

// The scale has to come first here: Decompose reports a scale that acts before any rotation, so a
// scale applied after a tilt could bring in shear that Parts cannot hold.
KxMatrix Compose(const Composition& c) {
  KxMatrix m, step;
  KxMatrix::Scaling(c.sx, c.sy, c.sz, m);
  KxMatrix::RotationZ(c.az, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::RotationY(c.ay, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::RotationX(c.ax, step);
  KxMatrix::Multiply(m, step, m);
  KxMatrix::Translation(c.offset.x, c.offset.y, c.offset.z, step);
  KxMatrix::Multiply(m, step, m);
  return m;
}

TEST(DecomposeTest, ScaleAndTurnedTranslation) {
  KxMatrix m;
  KxMatrix::Scaling(2, 3, 4, m);
  Parts p = DecomposeOf(m);
  EXPECT_DOUBLE_EQ(p.sx, 2);
  EXPECT_DOUBLE_EQ(p.sy, 3);
  EXPECT_DOUBLE_EQ(p.sz, 4);
  EXPECT_EQ(p.rz, 0.0);
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(p.n, 0, 0, 1, 0.0));

  KxMatrix t;
  KxMatrix::RotationZ(KX_PI_2, m);
  // The translation follows the turn, so the offset is not rotated and 5, 6, 7 can be compared
  // exactly.
  KxMatrix::Translation(5, 6, 7, t);
  KxMatrix::Multiply(m, t, m);
  p = DecomposeOf(m);
  EXPECT_EQ(p.rz, KX_PI_2);
  EXPECT_NEAR(p.sx, 1, 1e-12);
  EXPECT_NEAR(p.sy, 1, 1e-12);
  EXPECT_NEAR(p.sz, 1, 1e-12);
  EXPECT_EQ(p.ox, 5);
  EXPECT_EQ(p.oy, 6);
  EXPECT_EQ(p.oz, 7);
}

TEST(DecomposeTest, IdentityAndMirror) {
  Parts p = DecomposeOf(KxMatrix{});
  EXPECT_EQ(p.sx, 1);
  EXPECT_EQ(p.sy, 1);
  EXPECT_EQ(p.sz, 1);
  EXPECT_EQ(p.rz, 0);
  EXPECT_EQ(p.ox, 0);

  // A mirror in x is reported as a half turn with y mirrored.
  KxMatrix mirror;
  // Traced for the point (1, 1): y scale -1 gives (1, -1), and the half turn then gives (-1, 1),
  // which is the same as mirroring x.
  KxMatrix::Scaling(-1, 1, 1, mirror);
  p = DecomposeOf(mirror);
  EXPECT_EQ(p.rz, KX_PI);
  EXPECT_NEAR(p.sx, 1, 1e-12);
  EXPECT_NEAR(p.sy, -1, 1e-12);
}

TEST(DecomposeTest, RoundTrips) {
  const Composition cases[] = {
      {"scale only", 2, 3, 4, 0, 0, 0, {0, 0, 0}},
      {"turn about Z with offset", 1, 1, 1, 0, 0, 0.7, {5, 6, 7}},
      {"general", 2, 0.5, 3, 0.3, -0.4, 2.5, {1, -2, 3}},
      {"Z onto +X", 1.5, 2, 1, 0, KX_PI_2, 0.2, {0, 0, 0}},
      {"Z onto -X", 1, 1, 2, 0, -KX_PI_2, 1.0, {4, 0, 0}},
      {"Z onto -Z", 3, 1, 1, KX_PI, 0, 0.5, {0, 0, 1}},
      {"Z near world Z", 1, 1, 1, 0.001, 0.001, 0.0, {0, 0, 0}},
  };
  for (const Composition& c : cases) {
    const KxMatrix m = Compose(c);
    const KxMatrix back = Recompose(DecomposeOf(m));
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(back.m[i], m.m[i], 1e-9) << c.name << " element " << i;
  }
}

TEST(DecomposeTest, TransformFlags) {
  EXPECT_EQ(KxMatrix::GetTransformFlags(KxMatrix{}), 0);
  KxMatrix m;
  // An offset as small as 1e-5 must already set the translation bit.
  KxMatrix::Translation(0, 1e-5, 0, m);
  EXPECT_EQ(KxMatrix::GetTransformFlags(m), 1);
  KxMatrix::RotationZ(0.5, m);
  EXPECT_EQ(KxMatrix::GetTransformFlags(m), 2);
  KxMatrix::Scaling(1, 1, 2, m);
  EXPECT_EQ(KxMatrix::GetTransformFlags(m), 4);
  KxMatrix::RotationX(0.5, m);
  // A tilt about X may set other bits as well, so the mask tests bit 8 alone.
  EXPECT_EQ(KxMatrix::GetTransformFlags(m) & 8, 8);
}

struct Rotations {
  double rx, ry, rz;
};

Rotations RotationsOf(const KxMatrix& m) {
  Rotations r{};
  KxMatrix::GetRotations(m, r.rx, r.ry, r.rz);
  return r;
}

TEST(GetRotationsTest, IdentityOppositeSenseAndRounding) {
  Rotations r = RotationsOf(KxMatrix{});
  EXPECT_EQ(r.rx, 0);
  EXPECT_EQ(r.ry, 0);
  EXPECT_EQ(r.rz, 0);

  // The reported angle runs against the rotation that built the matrix: +30 degrees comes back as
  // 360 - 30 = 330.
  KxMatrix m;
  KxMatrix::RotationZ(30 * KX_DEG2RAD, m);
  EXPECT_EQ(RotationsOf(m).rz, 330);

  // Whole degrees are the integer part of the angle plus 0.85.
  KxMatrix::RotationZ(-44.2 * KX_DEG2RAD, m);
  // The angle in the reported sense is 44.2, and 44.2 + 0.85 = 45.05 is cut to 45. Below, 44.1 +
  // 0.85 = 44.95 is cut to 44.
  EXPECT_EQ(RotationsOf(m).rz, 45);
  KxMatrix::RotationZ(-44.1 * KX_DEG2RAD, m);
  EXPECT_EQ(RotationsOf(m).rz, 44);
}

TEST(GetRotationsTest, ZOntoXIsFinite) {
  for (const double angle : {KX_PI_2, -KX_PI_2}) {
    KxMatrix m;
    KxMatrix::RotationY(angle, m);
    const Rotations r = RotationsOf(m);
    EXPECT_EQ(r.rx, 0) << angle;
    EXPECT_EQ(r.ry, angle > 0 ? 270 : 90) << angle;
    EXPECT_EQ(r.rz, 0) << angle;
  }
  KxMatrix broken;
  // A NaN element must not leak into the angles; the test asks for finite results and leaves their
  // values open.
  broken(0, 0) = std::nan("");
  const Rotations r = RotationsOf(broken);
  EXPECT_TRUE(std::isfinite(r.rx) && std::isfinite(r.ry) && std::isfinite(r.rz));
}

struct UcsAngles {
  const char* name;
  double ax, ay, az;  // degrees, as FromUcsAngles takes them
};

// The rotations reproduce the matrix: FromUcsAngles of the reported angles
// rebuilds the same rotation.
TEST(GetRotationsTest, RoundTripThroughUcsAngles) {
  const UcsAngles cases[] = {
      {"single X", 30, 0, 0},
      {"single Y", 0, 40, 0},
      {"general", 20, 35, 250},
      {"negative and large", 300, 330, 10},
      {"Z onto -X", 0, 90, 30},
      {"Z onto +X", 0, 270, 120},
      {"Z onto -X with X turn", 45, 90, 10},
      {"Z onto +X with X turn", 100, 270, 200},
      {"half turns", 180, 0, 180},
  };
  const KxPoint3d origin{1, 2, 3};
  for (const UcsAngles& c : cases) {
    KxMatrix toUcs, fromUcs;
    KxMatrix::FromUcsAngles(origin, c.ax, c.ay, c.az, toUcs, fromUcs);
    const Rotations r = RotationsOf(toUcs);
    for (const double angle : {r.rx, r.ry, r.rz}) {
      EXPECT_TRUE(std::isfinite(angle)) << c.name;
      // Whole input degrees keep the rounding to whole degrees from spoiling the rebuilt matrix.
      EXPECT_EQ(angle, std::trunc(angle)) << c.name;
    }
    KxMatrix again, unused;
    KxMatrix::FromUcsAngles(origin, r.rx, r.ry, r.rz, again, unused);
    // The angles themselves are not compared, since with Z along the X axis different X and Z
    // turns can give the same matrix. The 3x3 block holds the rotation, so the offset column is
    // left out.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col)
        EXPECT_NEAR(again(row, col), toUcs(row, col), 1e-9)
            << c.name << " (" << row << "," << col << ") got " << r.rx << " " << r.ry << " " << r.rz;
  }
}

TEST(TransformAngleTest, UsesScaleAndZRotationOnly) {
  KxMatrix m;
  KxMatrix::RotationZ(0.5, m);
  EXPECT_NEAR(KxMatrix::TransformAngle(m, 1.0), 1.5, 1e-12);
  // FlipY replaces the earlier rotation instead of adding to it: angle 1.0 becomes -1.0, which is
  // reported as 2pi - 1.0.
  KxMatrix::FlipY(m);
  EXPECT_NEAR(KxMatrix::TransformAngle(m, 1.0), KX_2PI - 1.0, 1e-9);
}

}  // namespace
