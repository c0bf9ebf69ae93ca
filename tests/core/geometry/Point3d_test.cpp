/*
 * Tests the tolerance compare, vector normalising and the basic point helpers. Comparisons are
 * strict, so a difference equal to the tolerance counts as unequal, and NaN equals nothing. Two
 * normalising routines are kept apart: NormalizeTo turns a zero vector into Z and snaps components
 * near 0 and +1, whereas Normalize leaves zero alone and does not snap. Other tests write the
 * result into one of the inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/geometry/Point3d.h"
#include "core/geometry/Tolerance.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct EqualCase {
  const char* name;
  double a, b, tol;
  bool expected;
};

TEST(KxIsEqualTest, Table) {
  // Identical values need their own exact check: with tolerance 0 a strict test of 0 < 0 fails,
  // and infinity minus infinity is NaN.
  const EqualCase cases[] = {
      {"identical, zero tolerance", 5.0, 5.0, 0.0, true},
      {"infinities compare exactly", kInf, kInf, 0.0, true},
      {"inside tolerance", 1.0, 1.0 + 1e-9, 1e-8, true},
      {"difference equal to tolerance is strict", 1.0, 1.5, 0.5, false},
      {"negative tolerance acts as magnitude", 1.0, 1.0 + 1e-9, -1e-8, true},
      {"outside tolerance", 1.0, 1.1, 0.01, false},
      {"NaN against itself", kNaN, kNaN, 1.0, false},
      {"NaN against a number with infinite tolerance", kNaN, 0.0, kInf, false},
      {"NaN tolerance", 1.0, 1.0 + 1e-9, kNaN, false},
  };
  for (const EqualCase& c : cases) {
    EXPECT_EQ(KxIsEqual(c.a, c.b, c.tol), c.expected) << c.name;
    // The order of the two values must not matter.
    EXPECT_EQ(KxIsEqual(c.b, c.a, c.tol), c.expected) << c.name << " (swapped)";
  }
}

struct NormalizeCase {
  const char* name;
  KxVector in;
  KxVector expected;
};

TEST(NormalizeToTest, SnapsNearZeroAndPlusOneOnly) {
  const NormalizeCase cases[] = {
      {"zero vector gives Z", {0, 0, 0}, {0, 0, 1}},
      {"length within 1e-8 of zero gives Z", {1e-9, 0, 0}, {0, 0, 1}},
      {"3-0-4", {3, 0, 4}, {0.6, 0, 0.8}},
      {"-1 is computed, not snapped", {0, -2, 0}, {0, -1, 0}},
      {"near +1 snaps exactly", {1, 1e-9, 0}, {1, 0, 0}},
  };
  for (const NormalizeCase& c : cases) {
    KxVector out{7, 7, 7};
    KxVector::NormalizeTo(c.in, out);
    EXPECT_DOUBLE_EQ(out.x, c.expected.x) << c.name;
    EXPECT_DOUBLE_EQ(out.y, c.expected.y) << c.name;
    EXPECT_DOUBLE_EQ(out.z, c.expected.z) << c.name;
  }
}

TEST(NormalizeToTest, SnappedComponentsAreExact) {
  KxVector out;
  KxVector::NormalizeTo({1, 1e-9, 0}, out);
  // EXPECT_DOUBLE_EQ allows a few units of rounding, so exact snapping has to be checked with
  // EXPECT_EQ.
  EXPECT_EQ(out.x, 1.0);
  EXPECT_EQ(out.y, 0.0);
  // Near -1 stays as computed: -1 / (1 + tiny) rounds but is not forced.
  KxVector::NormalizeTo({-1, 1e-9, 0}, out);
  EXPECT_EQ(out.y, 0.0);
  EXPECT_NEAR(out.x, -1.0, 1e-15);
}

TEST(NormalizeTest, ZeroVectorStaysZeroAndNoSnapping) {
  // Unlike NormalizeTo, no default direction is put in place of a zero vector.
  KxVector v{0, 0, 0};
  KxVector::Normalize(v);
  EXPECT_EQ(v.x, 0.0);
  EXPECT_EQ(v.y, 0.0);
  EXPECT_EQ(v.z, 0.0);

  KxVector w{0, 3, 4};
  KxVector::Normalize(w);
  EXPECT_DOUBLE_EQ(w.y, 0.6);
  EXPECT_DOUBLE_EQ(w.z, 0.8);
}

TEST(VectorTest, IsUnitLengthUsesSquaredLengthWithin1e7) {
  EXPECT_TRUE(KxVector::IsUnitLength({0, 0, 1}));
  EXPECT_TRUE(KxVector::IsUnitLength({0, 0, 1 + 4e-8}));   // squared 1 + 8e-8
  EXPECT_FALSE(KxVector::IsUnitLength({0, 0, 1 + 1e-7}));  // squared 1 + 2e-7
  EXPECT_FALSE(KxVector::IsUnitLength({0, 0, 2}));
}

TEST(VectorTest, CrossProductMayWriteIntoAnOperand) {
  KxVector a{1, 0, 0};
  const KxVector b{0, 1, 0};
  // If a.x were overwritten with 0 before z is computed, z = 1 * 1 - 0 * 0 would come out as 0
  // instead of 1.
  KxVector::CrossProduct(a, b, a);
  EXPECT_EQ(a.x, 0.0);
  EXPECT_EQ(a.y, 0.0);
  EXPECT_EQ(a.z, 1.0);
}

TEST(VectorTest, SetUnitAxis) {
  KxVector v{5, 5, 5};
  KxVector::SetUnitAxis(v, 1);
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(v, 0, 1, 0, 0.0));
  // The axes are 0 to 2; index 3 matches none of them, so the vector is cleared.
  KxVector::SetUnitAxis(v, 3);
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(v, 0, 0, 0, 0.0));
}

TEST(VectorTest, DefaultExtrusionWithin1e5) {
  EXPECT_TRUE(KxIsDefaultExtrusion({0, 0, 1}));
  // Each component is 9e-6 off and passes by itself. A deviation of 1e-5, as in the next line, is
  // already too much.
  EXPECT_TRUE(KxIsDefaultExtrusion({9e-6, -9e-6, 1 - 9e-6}));
  EXPECT_FALSE(KxIsDefaultExtrusion({1e-5, 0, 1}));
  EXPECT_FALSE(KxIsDefaultExtrusion({0, 0, -1}));
}

TEST(PointTest, EqualityPerCoordinate) {
  const KxPoint3d p{1, 2, 3};
  EXPECT_TRUE(KxPoint3d::IsEqualTol(p, {1 + 1e-9, 2, 3 - 1e-9}, 1e-8));
  EXPECT_FALSE(KxPoint3d::IsEqualTol(p, {1, 2, 3.1}, 1e-8));
  // One NaN coordinate makes the points unequal, even with a wide tolerance.
  EXPECT_FALSE(KxPoint3d::IsEqualXYZ(p, 1, 2, kNaN, 1.0));
}

TEST(PointTest, SwapAndZero) {
  KxPoint3d p{1, 2, 3}, q{4, 5, 6};
  KxPoint3d::Swap(p, q);
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(p, 4, 5, 6, 0.0));
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(q, 1, 2, 3, 0.0));
  KxPoint3d::Zero(p);
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(p, 0, 0, 0, 0.0));
}

TEST(PointTest, DistancesAndExtremes) {
  const KxPoint3d p{0, 0, 0}, q{3, 4, 12};
  // sqrt(9 + 16 + 144) = 13; the 2d distance drops z and gives sqrt(9 + 16) = 5.
  EXPECT_DOUBLE_EQ(KxDistance3d(p, q), 13.0);
  EXPECT_DOUBLE_EQ(KxDistance2d(p, q), 5.0);
  EXPECT_EQ(KxMax6(1, -2, 9, 3, 4, 0), 9.0);
  EXPECT_EQ(KxMin6(1, -2, 9, 3, 4, 0), -2.0);
}

TEST(PointTest, MidAndPolarPointsMayOverwriteAnInput) {
  KxPoint3d p{0, 0, 2};
  // Each coordinate is the mean of the two inputs, z included: (2 + 6) / 2 = 4.
  KxMidPoint(p, {2, 4, 6}, p);
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(p, 1, 2, 4, 0.0));

  KxPoint3d base{1, 1, 5};
  KxPolarPoint(base, 0.0, 2.0, base);
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(base, 3, 1, 5, 0.0));
  const KxPoint3d up = KxPolarPoint({0, 0, 7}, std::atan2(1.0, 0.0), 2.0);
  // The cosine of the rounded pi/2 is not exactly 0, so this point needs a small tolerance.
  EXPECT_TRUE(KxPoint3d::IsEqualXYZ(up, 0, 2, 7, 1e-12));  // z is kept
}

}  // namespace
