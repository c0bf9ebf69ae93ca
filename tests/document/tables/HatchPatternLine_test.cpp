/*
 * Checks how a comma-separated hatch line becomes a binary family appended to a byte vector. The
 * tests parse a line, decode the bytes again through FamiliesOf and compare the numbers, so they
 * rest on the decoder too. A family takes 42 bytes, five doubles and a two-byte dash count, plus 8
 * bytes per dash. The last test switches the process locale for a moment and puts it back.
 */
#include "document/tables/HatchPatternLine.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/geometry/Constants.h"
#include "tests/document/tables/HatchTestSupport.h"

namespace {

using quarn::test::FamiliesOf;

// FamiliesOf reports data that isn't one family; the fallback then avoids calling front() on an
// empty vector.
KxHatchLineFamily ParseOne(const char* line, bool rotate = true) {
  std::vector<BYTE> data;
  ParseHatchPatternLine(line, data, rotate);
  const auto families = FamiliesOf(data, 1);
  return families.empty() ? KxHatchLineFamily{} : families.front();
}

TEST(HatchPatternLine, Ansi31TurnsItsOffsetByTheLineAngle) {
  std::vector<BYTE> data;
  ParseHatchPatternLine("45, 0, 0, 0, 3.175", data, true);
  ASSERT_EQ(42u, data.size());
  const KxHatchLineFamily family = FamiliesOf(data, 1).at(0);
  // Compared exactly, so the parser has to use a degree factor with this cut-off precision; a
  // full-precision pi / 180 gives a different double.
  EXPECT_EQ(45 * 0.017453292519943, family.angle);
  EXPECT_EQ(0.0, family.originX);
  EXPECT_EQ(0.0, family.originY);
  // (0, 3.175) turned by 45 degrees: x = -3.175 * sin 45 and y = 3.175 * cos 45.
  EXPECT_NEAR(-2.2450640303, family.offsetX, 1e-9);
  EXPECT_NEAR(2.2450640303, family.offsetY, 1e-9);
  EXPECT_TRUE(family.dashes.empty());
}

TEST(HatchPatternLine, WithoutRotationTheOffsetIsStoredAsWritten) {
  const KxHatchLineFamily family = ParseOne("45, 0, 0, 1.5, 3.175", false);
  EXPECT_EQ(1.5, family.offsetX);
  EXPECT_EQ(3.175, family.offsetY);
}

TEST(HatchPatternLine, FamiliesAppendAtTheEndOfTheData) {
  std::vector<BYTE> data;
  ParseHatchPatternLine("45, 0, 0, 0, 3.175", data, true);
  ParseHatchPatternLine("0, 0, 0, 0, 6.985, 5.08, -1.905", data, true);
  // 42 bytes for the line without dashes and 42 + 2 * 8 = 58 for the one with two.
  ASSERT_EQ(42u + 58u, data.size());
  const auto families = FamiliesOf(data, 2);
  ASSERT_EQ(2u, families.size());
  EXPECT_EQ(45 * KX_DEG2RAD, families[0].angle);
  EXPECT_EQ(0.0, families[1].angle);
  EXPECT_EQ(0.0, families[1].offsetX);
  EXPECT_EQ(6.985, families[1].offsetY);
  EXPECT_EQ((std::vector<double>{5.08, -1.905}), families[1].dashes);
}

struct LineCase {
  const char* name;
  std::string line;
  KxHatchLineFamily expected;
};

// Gives "0, 2, 3, ..., count", so each value after the first equals its position. The leading 0 is
// the angle, which keeps ParseOne's default rotation from altering the offset.
std::string Numbers(int count) {
  std::string line = "0";
  for (int i = 2; i <= count; ++i) line += ", " + std::to_string(i);
  return line;
}

std::vector<double> Range(int first, int last) {
  std::vector<double> values;
  for (int i = first; i <= last; ++i) values.push_back(i);
  return values;
}

class HatchPatternLineCases : public testing::TestWithParam<LineCase> {};

TEST_P(HatchPatternLineCases, ParsesIntoItsFamily) {
  EXPECT_EQ(GetParam().expected, ParseOne(GetParam().line.c_str())) << GetParam().line;
}

// Five numbers come before the dashes. 64 numbers would leave 59 dashes, but 58 are kept, 6 to 63,
// and the 64th is dropped. With a leading comma the empty first field reads as 0 and the 7 is
// skipped, so 1 and 2 become the origin.
INSTANTIATE_TEST_SUITE_P(
    Lines, HatchPatternLineCases,
    testing::Values(LineCase{"ThreeNumbersGiveAnOriginOnly", "0, 2.5, -1", {0, 2.5, -1, 0, 0, {}}},
                    LineCase{"EmptyLineIsAllZero", "", {0, 0, 0, 0, 0, {}}},
                    LineCase{"LeadingCommaLosesTheNextNumber", ",7, 1, 2, 3, 4", {0, 1, 2, 3, 4, {}}},
                    LineCase{
                        "BlanksAndTrailingTextAreIgnored", "  0 ,\t1x, 2 ; 5,3,4  , -0.5e1 ", {0, 1, 2, 3, 4, {-5}}},
                    LineCase{"SixtyFourNumbersKeepFiftyEightDashes", Numbers(64), {0, 2, 3, 4, 5, Range(6, 63)}},
                    LineCase{"NumbersPastSixtyFourAreNotRead", Numbers(70), {0, 2, 3, 4, 5, Range(6, 63)}},
                    LineCase{"SixtyThreeNumbersKeepAllDashes", Numbers(63), {0, 2, 3, 4, 5, Range(6, 63)}},
                    LineCase{"FiveNumbersHaveNoDashes", "0, 1, 2, 3, 4", {0, 1, 2, 3, 4, {}}}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(HatchPatternLine, NullLineReadsAsEmpty) {
  std::vector<BYTE> data;
  ParseHatchPatternLine(nullptr, data, true);
  EXPECT_EQ((std::vector<KxHatchLineFamily>{{}}), FamiliesOf(data, 1));
}

TEST(HatchPatternLine, NumbersIgnoreADecimalCommaLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale call may overwrite the string that previous points to, so the name is copied
  // first.
  const std::string saved = previous ? previous : "C";
  if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  const KxHatchLineFamily family = ParseOne("0, 1.5, 2.25, 0, 3.175, 0.5");
  // Restored right after parsing, so that later tests in this process don't run with a decimal
  // comma.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(1.5, family.originX);
  EXPECT_EQ(2.25, family.originY);
  EXPECT_EQ(3.175, family.offsetY);
  EXPECT_EQ(std::vector<double>{0.5}, family.dashes);
}

}  // namespace
