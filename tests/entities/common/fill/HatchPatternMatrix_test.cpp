// A pattern copy through a transformation, against hand-computed families.

#include "entities/common/fill/HatchPatternMatrix.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/geometry/Constants.h"
#include "core/geometry/Matrix.h"
#include "tests/entities/common/fill/FillTestSupport.h"

namespace {

using quarn::test::ExpectFamily;
using quarn::test::Packed;

constexpr double kTolerance = 1e-9;

std::vector<KxHatchLineFamily> Decoded(const std::vector<BYTE>& data, int count) {
  std::vector<KxHatchLineFamily> families;
  EXPECT_TRUE(KxDecodeHatchFamilies(data, count, families));
  return families;
}

KxMatrix Scaled(double sx, double sy) {
  KxMatrix m;
  m(0, 0) = sx;
  m(1, 1) = sy;
  return m;
}

struct MatrixCase {
  const char* name;
  KxMatrix m;
  KxHatchLineFamily before;
  KxHatchLineFamily after;
};

KxMatrix QuarterTurnThenShift() {
  KxMatrix turn, shift;
  KxMatrix::RotationZ(KX_PI_2, turn);
  KxMatrix::Translation(5.0, 6.0, 0.0, shift);
  KxMatrix::Multiply(turn, shift, turn);
  return turn;
}

TEST(TransformHatchPattern, MapsEveryFamilyAsTheMatrixDoes) {
  const MatrixCase cases[] = {
      // Origin turned and shifted, offset only turned.
      {"quarter turn and shift",
       QuarterTurnThenShift(),
       {0.0, 1.0, 0.0, 0.0, 2.0, {0.5}},
       {KX_PI_2, 5.0, 7.0, -2.0, 0.0, {0.5}}},
      // Lines at 45 degrees stretched along x lean to atan(1/2); dashes follow x.
      {"stretch along x",
       Scaled(2.0, 1.0),
       {KX_PI / 4, 1.0, 1.0, -1.0, 1.0, {1.0, -0.5}},
       {0.4636476090008061, 2.0, 1.0, -2.0, 1.0, {2.0, -1.0}}},
      // A mirror in x: the direction (cos a, sin a) becomes (-cos a, sin a).
      {"mirror in x",
       Scaled(-1.0, 1.0),
       {0.3, 1.0, 2.0, 0.5, 1.0, {1.0}},
       {2.8415926535897933, -1.0, 2.0, -0.5, 1.0, {1.0}}},
      // A stretch along y leaves the dashes: they follow the x factor.
      {"stretch along y", Scaled(1.0, 3.0), {0.0, 1.0, 1.0, 0.0, 1.0, {2.0}}, {0.0, 1.0, 3.0, 0.0, 3.0, {2.0}}},
  };
  for (const MatrixCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<BYTE> data = Packed({c.before, c.before});
    TransformHatchPattern(c.m, data, 2);
    const auto families = Decoded(data, 2);
    ASSERT_EQ(families.size(), 2u);
    ExpectFamily(families[0], c.after, kTolerance);
    ExpectFamily(families[1], c.after, kTolerance);
  }
}

TEST(TransformHatchPattern, NothingWithoutDataOrFamilies) {
  std::vector<BYTE> empty;
  TransformHatchPattern(Scaled(2.0, 2.0), empty, 3);
  EXPECT_TRUE(empty.empty());
  const std::vector<BYTE> original = Packed({{0.0, 1.0, 0.0, 0.0, 1.0, {}}});
  std::vector<BYTE> data = original;
  TransformHatchPattern(Scaled(2.0, 2.0), data, 0);
  EXPECT_EQ(data, original);
}

TEST(TransformHatchPattern, AClaimBeyondTheDataTransformsWhatIsThereAndNoMore) {
  std::vector<BYTE> data = Packed({{0.0, 1.0, 0.0, 0.0, 1.0, {1.0}}});
  data.resize(data.size() + 20, 0xAB);  // part of a second family
  TransformHatchPattern(Scaled(2.0, 2.0), data, 7);
  EXPECT_EQ(Decoded(std::vector<BYTE>(data.begin(), data.begin() + 50), 1).at(0).originX, 2.0);
  EXPECT_EQ(std::vector<BYTE>(data.begin() + 50, data.end()), std::vector<BYTE>(20, 0xAB));
}

}  // namespace
