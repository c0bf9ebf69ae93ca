/*
 * Checks turning and scaling of encoded hatch families in place. Each test builds its bytes with
 * ParseHatchPatternLine, transforms them and compares either decoded numbers or raw bytes. The
 * line count passed in may exceed what the data holds, so the last two tests check that the walk
 * ends with the data.
 */
#include "document/tables/HatchPatternTransform.h"

#include <gtest/gtest.h>

#include "core/geometry/Constants.h"
#include "document/tables/HatchPatternLine.h"
#include "tests/document/tables/HatchTestSupport.h"

namespace {

using quarn::test::FamiliesOf;

std::vector<BYTE> Parsed(std::initializer_list<const char*> lines) {
  std::vector<BYTE> data;
  for (const char* line : lines) ParseHatchPatternLine(line, data, true);
  return data;
}

struct NoChangeCase {
  double angle;
  double scale;
};

class HatchTransformNoChange : public testing::TestWithParam<NoChangeCase> {};

TEST_P(HatchTransformNoChange, LeavesTheBytesAlone) {
  // Origin, offset and dashes are all present, so a turn or scaling that slipped through would
  // change some byte.
  const std::vector<BYTE> original = Parsed({"45, 1, 2, 0, 3.175, 1, -1"});
  std::vector<BYTE> data = original;
  RotateScaleHatchPattern(GetParam().angle, GetParam().scale, data, 1);
  EXPECT_EQ(original, data);
}

// A scale of 0 counts as no scaling instead of collapsing the pattern, and deviations of 5e-7 are
// treated as none.
INSTANTIATE_TEST_SUITE_P(IdentityWithinTolerance, HatchTransformNoChange,
                         testing::Values(NoChangeCase{0, 1}, NoChangeCase{0, 0}, NoChangeCase{5e-7, 1 + 5e-7}));

TEST(HatchPatternTransform, TurnsAndScalesEveryFamily) {
  std::vector<BYTE> data = Parsed({"45, 0, 0, 0, 3.175", "0, 1, 2, 0, 6.985, 5.08, -1.905"});
  const auto before = FamiliesOf(data, 2);
  RotateScaleHatchPattern(KX_PI_2, 2.0, data, 2);
  const auto after = FamiliesOf(data, 2);
  ASSERT_EQ(2u, after.size());

  EXPECT_NEAR(3 * KX_PI / 4, after[0].angle, 1e-12);
  // Offset turned by a quarter: (x, y) -> (-y, x), then doubled.
  EXPECT_NEAR(-2 * before[0].offsetY, after[0].offsetX, 1e-12);
  EXPECT_NEAR(2 * before[0].offsetX, after[0].offsetY, 1e-12);

  EXPECT_NEAR(KX_PI_2, after[1].angle, 1e-12);
  // The origin (1, 2) turns to (-2, 1) and doubles to (-4, 2). Dashes are lengths along the line,
  // so they are scaled but not turned.
  EXPECT_NEAR(-4.0, after[1].originX, 1e-12);
  EXPECT_NEAR(2.0, after[1].originY, 1e-12);
  EXPECT_NEAR(-2 * 6.985, after[1].offsetX, 1e-12);
  EXPECT_NEAR(0.0, after[1].offsetY, 1e-12);
  EXPECT_EQ((std::vector<double>{10.16, -3.81}), after[1].dashes);
}

TEST(HatchPatternTransform, AnglesStayWithinATurn) {
  std::vector<BYTE> data = Parsed({"300, 0, 0, 0, 1"});
  RotateScaleHatchPattern(KX_PI, 1.0, data, 1);
  // 300 + 180 = 480 degrees, which is brought back to 120.
  EXPECT_NEAR(300 * KX_DEG2RAD + KX_PI - KX_2PI, FamiliesOf(data, 1).at(0).angle, 1e-12);
}

TEST(HatchPatternTransform, StopsAtAFamilyThatDoesNotFit) {
  std::vector<BYTE> data = Parsed({"0, 1, 0, 0, 1, 2, -2"});
  // Claim more dashes than the data holds: the walk must not go past the end.
  data[40] = 58;
  const std::vector<BYTE> original = data;
  // Byte 40 is the low byte of the dash count, after five doubles. 58 dashes would need 42 + 58 *
  // 8 = 506 bytes where 58 exist, so the family stays wholly unchanged, even its origin, which
  // lies within the data.
  RotateScaleHatchPattern(0.0, 3.0, data, 4);
  EXPECT_EQ(original, data);
}

TEST(HatchPatternTransform, ALineCountBeyondTheDataTransformsWhatIsThere) {
  std::vector<BYTE> data = Parsed({"0, 1, 0, 0, 1"});
  RotateScaleHatchPattern(0.0, 3.0, data, 5);
  EXPECT_EQ(3.0, FamiliesOf(data, 1).at(0).originX);
}

}  // namespace
