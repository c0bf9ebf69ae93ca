/*
 * Tests the 4x4 matrix routines: builders, product, inverse, classification, point and angle
 * transforms, UCS matrices, LU solving and pixel rotation. Small helpers build matrices and
 * compare all 16 elements or a point, so that a test can state its expected result in one line.
 * Elements are stored row by row with the translation in the last column, and a product applies
 * its first operand first. Several tests pass the same object as input and output, because callers
 * may rely on that working.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "core/geometry/Tolerance.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

KxMatrix Translated(double x, double y, double z) {
  KxMatrix m;
  KxMatrix::Translation(x, y, z, m);
  return m;
}

KxMatrix TurnedZ(double angle) {
  KxMatrix m;
  KxMatrix::RotationZ(angle, m);
  return m;
}

// Element i sits at row i / 4 and column i % 4, so the literals in the tests read like the matrix
// on paper, with the offset at elements 3, 7 and 11.
KxMatrix FromRows(const double (&e)[16]) {
  KxMatrix m;
  for (int i = 0; i < 16; ++i) m.m[i] = e[i];
  return m;
}

void ExpectNear(const KxMatrix& a, const KxMatrix& b, double tol) {
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(a.m[i], b.m[i], tol) << "element " << i;
}

void ExpectPoint(const KxPoint3d& p, double x, double y, double z, double tol = 1e-12) {
  EXPECT_NEAR(p.x, x, tol);
  EXPECT_NEAR(p.y, y, tol);
  EXPECT_NEAR(p.z, z, tol);
}

TEST(MatrixBuildTest, NewMatrixIsIdentityAndZeroScaleIsNoScale) {
  EXPECT_EQ(KxMatrix::Classify(KxMatrix{}), 0);
  // Starting from a translation shows that Scaling resets its output. The single zero factor
  // cancels the other two factors as well, so the result is the plain identity.
  KxMatrix m = Translated(1, 2, 3);
  KxMatrix::Scaling(2, 0, 3, m);
  EXPECT_FALSE(KxMatrix::NotEqual(m, KxMatrix{}));
}

TEST(MatrixBuildTest, RotationsAreRightHanded) {
  KxMatrix r;
  KxMatrix::RotationX(KX_PI_2, r);
  ExpectPoint(KxMatrix::TransformPoint(r, {0, 1, 0}), 0, 0, 1);
  KxMatrix::RotationY(KX_PI_2, r);
  ExpectPoint(KxMatrix::TransformPoint(r, {0, 0, 1}), 1, 0, 0);
  KxMatrix::RotationZ(KX_PI_2, r);
  ExpectPoint(KxMatrix::TransformPoint(r, {1, 0, 0}), 0, 1, 0);
}

TEST(MatrixMultiplyTest, FirstOperandIsAppliedFirst) {
  KxMatrix m;
  // The origin moves to (1, 0, 0) and is then turned to (0, 1, 0). With the operands exchanged
  // below, the turn leaves the origin alone and the move ends at (1, 0, 0).
  KxMatrix::Multiply(Translated(1, 0, 0), TurnedZ(KX_PI_2), m);
  ExpectPoint(KxMatrix::TransformPoint(m, {0, 0, 0}), 0, 1, 0);

  KxMatrix::Multiply(TurnedZ(KX_PI_2), Translated(1, 0, 0), m);
  ExpectPoint(KxMatrix::TransformPoint(m, {0, 0, 0}), 1, 0, 0);
}

TEST(MatrixMultiplyTest, OutputMayBeEitherOperand) {
  KxMatrix expected;
  KxMatrix::Multiply(Translated(1, 2, 3), TurnedZ(0.3), expected);

  KxMatrix a = Translated(1, 2, 3);
  // A product written element by element into its operand would read values it had already
  // replaced. The result is therefore compared exactly with one made in a separate output, for the
  // first operand, the second and both at once.
  KxMatrix::Multiply(a, TurnedZ(0.3), a);
  EXPECT_FALSE(KxMatrix::NotEqual(a, expected));

  KxMatrix b = TurnedZ(0.3);
  KxMatrix::Multiply(Translated(1, 2, 3), b, b);
  EXPECT_FALSE(KxMatrix::NotEqual(b, expected));

  KxMatrix both = TurnedZ(0.3);
  KxMatrix square;
  KxMatrix::Multiply(TurnedZ(0.3), TurnedZ(0.3), square);
  KxMatrix::Multiply(both, both, both);
  EXPECT_FALSE(KxMatrix::NotEqual(both, square));
}

TEST(MatrixInvertTest, GeneralMatrixTimesInverseIsIdentity) {
  // The last row is not 0 0 0 1, so an inverse that assumes a rotation plus an offset would fail
  // here. Both product orders are checked below.
  const KxMatrix m = FromRows({2, 1, 0, 4,   //
                               0, 3, 1, -1,  //
                               1, 0, 5, 2,   //
                               0.5, 0, 0, 1});
  KxMatrix inverse;
  ASSERT_TRUE(KxMatrix::Invert(m, inverse));
  KxMatrix product;
  KxMatrix::Multiply(inverse, m, product);
  ExpectNear(product, KxMatrix{}, 1e-12);
  KxMatrix::Multiply(m, inverse, product);
  ExpectNear(product, KxMatrix{}, 1e-12);
}

TEST(MatrixInvertTest, InPlace) {
  KxMatrix m;
  KxMatrix::Multiply(Translated(4, -2, 7), TurnedZ(1.1), m);
  // The copy is needed because Invert overwrites m, and the product below still wants the matrix
  // as it was.
  const KxMatrix original = m;
  ASSERT_TRUE(KxMatrix::Invert(m, m));
  KxMatrix product;
  KxMatrix::Multiply(original, m, product);
  ExpectNear(product, KxMatrix{}, 1e-12);
}

struct SingularCase {
  const char* name;
  KxMatrix m;
};

TEST(MatrixInvertTest, SingularMatrixGivesFiniteAdjugateAndFalse) {
  // In the last case the determinant would be 1e-600, far below the smallest double, so it becomes
  // 0 although no diagonal element is 0.
  const SingularCase cases[] = {
      {"all zero", FromRows({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
      {"flattened z", FromRows({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1})},
      {"two equal rows", FromRows({1, 2, 3, 4, 1, 2, 3, 4, 0, 1, 0, 0, 0, 0, 0, 1})},
      {"overflowing inverse", FromRows({1e-200, 0, 0, 0, 0, 1e-200, 0, 0, 0, 0, 1e-200, 0, 0, 0, 0, 1})},
  };
  for (const SingularCase& c : cases) {
    // The output starts as a translation, and on failure it must still end up with finite
    // elements.
    KxMatrix out = Translated(9, 9, 9);
    EXPECT_FALSE(KxMatrix::Invert(c.m, out)) << c.name;
    for (const double e : out.m) EXPECT_TRUE(std::isfinite(e)) << c.name;
  }
  // The flattened matrix keeps the cofactors: x and y survive, z is lost.
  KxMatrix out;
  KxMatrix::Invert(cases[1].m, out);
  // For diag(1, 1, 0, 1) the cofactor at (2, 2) is 1 * 1 * 1 = 1, while every other diagonal
  // cofactor contains the zero factor. Element 10 is thus the one that is not zero.
  ExpectNear(out, FromRows({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}), 0.0);
}

TEST(MatrixInvertTest, NonFiniteInputGivesIdentity) {
  KxMatrix m = Translated(kNaN, 0, 0);
  // The output starts different from the identity, so the test fails if Invert returns false
  // without writing it.
  KxMatrix out = Translated(1, 1, 1);
  EXPECT_FALSE(KxMatrix::Invert(m, out));
  EXPECT_FALSE(KxMatrix::NotEqual(out, KxMatrix{}));
}

struct ClassifyCase {
  const char* name;
  // Changes to the identity, as pairs of row-by-row element index and new value; elements not
  // listed keep their identity value.
  std::initializer_list<std::pair<int, double>> elements;
  int expected;
};

TEST(MatrixClassifyTest, Table) {
  // Mirroring x and y equals a half turn about Z, and yet it must be classed as a scale (5) and
  // not as a Z block (3). In the same way, elements 5 and 10 count as an X block when 6 and 9 take
  // part. Mixed or unknown shapes, and NaN, give 100.
  const ClassifyCase cases[] = {
      {"identity", {}, 0},
      {"mirror in x and y", {{0, -1.0}, {5, -1.0}}, 5},
      {"only (1,1) and (2,2) is a scale, not X", {{5, 2.0}, {10, 3.0}}, 5},
      {"X block", {{5, 0.0}, {6, -1.0}, {9, 1.0}, {10, 0.0}}, 1},
      {"Y block", {{0, 0.0}, {2, 1.0}, {8, -1.0}, {10, 0.0}}, 2},
      {"Z block", {{0, 0.0}, {1, -1.0}, {4, 1.0}, {5, 0.0}}, 3},
      {"translation only", {{3, 2.0}}, 4},
      {"shear plus translation", {{1, 0.5}, {3, 2.0}}, 100},
      {"row 3 changed", {{12, 1.0}}, 100},
      {"NaN on the diagonal", {{0, kNaN}}, 100},
  };
  for (const ClassifyCase& c : cases) {
    KxMatrix m;
    for (const auto& [index, value] : c.elements) m.m[index] = value;
    EXPECT_EQ(KxMatrix::Classify(m), c.expected) << c.name;
  }
}

TEST(MatrixCompareTest, NotEqualIsExactAndNaNDiffers) {
  KxMatrix a, b;
  EXPECT_FALSE(KxMatrix::NotEqual(a, b));
  // No tolerance is involved, so even 1e-300 against 0 counts as a difference.
  b(2, 1) = 1e-300;
  EXPECT_TRUE(KxMatrix::NotEqual(a, b));
  a(2, 1) = b(2, 1) = kNaN;
  EXPECT_TRUE(KxMatrix::NotEqual(a, b));
}

TEST(MatrixPointTest, IdentityReturnsInputBitForBit) {
  // Multiplying out would spoil this point: x would become -0.0 + 0 * NaN = NaN. The identity
  // therefore has to hand the input through without arithmetic.
  const KxPoint3d in{-0.0, kNaN, 1e308};
  KxPoint3d out{1, 1, 1};
  KxMatrix::TransformPoint(KxMatrix{}, in, out);
  EXPECT_TRUE(std::signbit(out.x));
  EXPECT_TRUE(std::isnan(out.y));
  EXPECT_EQ(out.z, 1e308);
}

TEST(MatrixPointTest, RowThreeIsIgnoredAndInPlaceWorks) {
  KxMatrix m = Translated(1, 2, 3);
  // With a homogeneous divide, w would be 5 * 1 + 4 = 9 and x would come out as 2 / 9. The
  // expected point is the plain sum (1, 1, 1) + (1, 2, 3).
  m(3, 0) = 5.0;
  m(3, 3) = 4.0;
  KxPoint3d p{1, 1, 1};
  KxMatrix::TransformPoint(m, p, p);
  ExpectPoint(p, 2, 3, 4, 0.0);

  KxPoint3d q{1, 0, 0};
  KxMatrix::MultiplyPoint(TurnedZ(KX_PI_2), q, q);
  ExpectPoint(q, 0, 1, 0);
}

TEST(MatrixPointTest, TransformXYZOutputsMayBeInputs) {
  double x = 1, y = 0, z = 5;
  // The turned point is (0, 1, 5). Its x goes into the variable y and its y into x, so all inputs
  // must be read before the first output is written.
  KxMatrix::TransformXYZ(TurnedZ(KX_PI_2), x, y, z, y, x, z);  // outputs swapped on purpose
  EXPECT_NEAR(y, 0.0, 1e-12);
  EXPECT_NEAR(x, 1.0, 1e-12);
  EXPECT_EQ(z, 5.0);
}

TEST(MatrixTestsTest, MirrorYScaleAndZAxisUp) {
  KxMatrix m;
  KxMatrix::FlipY(m);
  EXPECT_TRUE(KxMatrix::IsMirrorYScale(m));
  // FlipX overwrites the Y mirror; the two do not combine.
  KxMatrix::FlipX(m);
  EXPECT_FALSE(KxMatrix::IsMirrorYScale(m));
  KxMatrix::Multiply(Translated(1, 0, 0), KxMatrix([] {
                       KxMatrix f;
                       KxMatrix::FlipY(f);
                       return f;
                     }()),
                     m);
  EXPECT_FALSE(KxMatrix::IsMirrorYScale(m));  // carries a translation

  // An offset or a turn about Z leaves the Z direction alone, whereas a tilt of 0.1 about X does
  // not.
  EXPECT_TRUE(KxMatrix::IsZAxisUp(Translated(5, 5, 5)));
  EXPECT_TRUE(KxMatrix::IsZAxisUp(TurnedZ(1.0)));
  KxMatrix tilted;
  KxMatrix::RotationX(0.1, tilted);
  EXPECT_FALSE(KxMatrix::IsZAxisUp(tilted));
}

TEST(MatrixAngleTest, TransformAngleFollowsScaleThenRotation) {
  // 45 degrees under a scale of 2 in y becomes atan(2); then turned by 90.
  KxMatrix s, m;
  KxMatrix::Scaling(1, 2, 1, s);
  KxMatrix::Multiply(s, TurnedZ(KX_PI_2), m);
  // The offset must have no effect, since an angle is a direction: (1, 1) scales to (1, 2) and is
  // then turned.
  KxMatrix::Multiply(m, Translated(10, 20, 30), m);
  EXPECT_NEAR(KxMatrix::TransformAngle(m, KX_PI / 4), std::atan(2.0) + KX_PI_2, 1e-9);
  // Results stay in [0, 2pi).
  EXPECT_NEAR(KxMatrix::TransformAngle(TurnedZ(KX_PI), KX_PI_2 * 3), KX_PI_2, 1e-9);
}

TEST(UcsTest, ToAndFromAreInverseAndZAxisFollowsTheAngles) {
  KxMatrix toUcs, fromUcs;
  const KxPoint3d origin{10, 20, 30};
  KxMatrix::FromUcsAngles(origin, 0, 0, 90, toUcs, fromUcs);
  ExpectPoint(KxMatrix::TransformPoint(toUcs, origin), 0, 0, 0, 1e-9);
  // The UCS is turned +90 about Z, so world +X lies along UCS -Y.
  ExpectPoint(KxMatrix::TransformPoint(toUcs, {11, 20, 30}), 0, -1, 0, 1e-9);
  ExpectPoint(KxMatrix::TransformPoint(fromUcs, {0, -1, 0}), 11, 20, 30, 1e-9);

  KxVector z;
  // Turning +90 about X carries (0, 0, 1) to (0, -1, 0); the origin has no influence on this
  // direction.
  KxMatrix::UcsZAxis(origin, 90, 0, 0, z);
  ExpectPoint(z, 0, -1, 0, 1e-9);
}

TEST(MatrixLuTest, SolvesGeneralSystemWithPivoting) {
  // First pivot is zero, so a row interchange is required.
  const KxMatrix a = FromRows({0, 2, 1, 0,  //
                               1, 1, 0, 3,  //
                               4, 0, 2, 1,  //
                               0, 1, 0, 1});
  const double x[4] = {1, -2, 3, 0.5};
  std::array<double, 4> b{};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) b[i] += a(i, j) * x[j];
  KxMatrix lu = a;
  std::array<int, 4> index{};
  int parity = 0;
  // The factors replace the matrix, and index records the row interchanges. LuBackSubstitute needs
  // both from the same call and overwrites b with the solution.
  KxMatrix::LuDecompose(lu, index, parity);
  EXPECT_TRUE(parity == 1 || parity == -1);
  KxMatrix::LuBackSubstitute(lu, index, b);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(b[i], x[i], 1e-12) << i;
}

TEST(MatrixLuTest, ZeroRowGetsTinyPivotInsteadOfNaN) {
  KxMatrix a;
  // Row 3 is now all zero, so its pivot would be 0 and dividing by it would give infinity or NaN.
  a(3, 3) = 0.0;
  std::array<int, 4> index{};
  int parity = 0;
  KxMatrix::LuDecompose(a, index, parity);
  EXPECT_EQ(a(3, 3), 9.999999682655225e-21);
  for (const double e : a.m) EXPECT_FALSE(std::isnan(e));
}

struct PixelCase {
  const char* name;
  KxPixelPoint centre, point;
  double angle;
  KxPixelPoint expected;
};

TEST(PixelRotationTest, Table) {
  // Positive angles take (10, 0) to (0, -10). The centre is added back before truncation: in the
  // second case 5 - 2e-13 becomes 4, while y is 5 - 10 = -5. In the last, 10 * cos 0.1 = 9.95
  // becomes 9, and the y image of about -0.998 becomes 0.
  const PixelCase cases[] = {
      {"quarter turn truncates the tiny x image to 0", {0, 0}, {10, 0}, KX_PI_2, {0, -10}},
      {"the image 5 - 2e-13 truncates to 4", {5, 5}, {15, 5}, KX_PI_2, {4, -5}},
      {"half turn: the rounded pi leaves y at -3.99...", {0, 0}, {3, 4}, KX_PI, {-3, -3}},
      {"truncation toward zero", {0, 0}, {10, 0}, 0.1, {9, 0}},
  };
  for (const PixelCase& c : cases) {
    KxPixelPoint p = c.point;
    KxRotatePixelPoint(c.centre, c.angle, p);
    EXPECT_EQ(p.x, c.expected.x) << c.name;
    EXPECT_EQ(p.y, c.expected.y) << c.name;
  }
  KxPixelPoint many[2] = {{10, 0}, {0, 10}};
  // A count of 0 must leave the array as it was; the next call then turns both points.
  KxRotatePixelPoints({0, 0}, KX_PI_2, many, 0);
  EXPECT_EQ(many[0].x, 10);
  KxRotatePixelPoints({0, 0}, KX_PI_2, many, 2);
  EXPECT_EQ(many[0].y, -10);
  EXPECT_EQ(many[1].x, 10);
}

}  // namespace
