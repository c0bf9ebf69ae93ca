/*
 * Checks that length and angle text is read back into numbers for each unit style, with tables for
 * single inputs and round trips through the formatting functions. Lengths come out in the
 * drawing's unit, with feet counted as 12, and angles in radians with the base and direction
 * applied. Malformed parts are mostly dropped without an error, so the tables also record which
 * marks a part needs before it counts. The locale tests change process-wide state and put it back
 * before they finish.
 */
#include "core/units/UnitParse.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/geometry/Constants.h"
#include "core/units/UnitFormat.h"
#include "core/units/Units.h"
#include "core/units/UserLocale.h"

namespace {

// UnitFormat_test.cpp has a struct of the same name with other fields; the unnamed namespace keeps
// the two types apart when both are linked into one program.
struct LengthCase {
  const char16_t* text;
  int unit;
  double expected;
};

class StringToLengthTest : public testing::TestWithParam<LengthCase> {};

TEST_P(StringToLengthTest, Reads) {
  const LengthCase& c = GetParam();
  // A start value that no case expects reveals a call that leaves the output unwritten, which
  // matters for the cases expecting 0.
  double out = 12345;
  KxStringToLength(CString(c.text), c.unit, 4, out);
  EXPECT_DOUBLE_EQ(out, c.expected) << CString(c.text).ToUtf8() << " unit " << c.unit;
}

// The sign covers the whole length: -5'-6 1/2" is -(60 + 6.5) = -66.5, not -60 + 6.5.
// Architectural text needs the dash before a fraction counts, while fractional text needs only a
// blank between the whole number and the fraction.
INSTANTIATE_TEST_SUITE_P(
    Units, StringToLengthTest,
    testing::Values(LengthCase{u"5'-6 1/2\"", lu_Architectural, 66.5},
                    LengthCase{u"6 1/2\"", lu_Architectural, 6.0},  // no "-": no fraction
                    LengthCase{u"-5'-6 1/2\"", lu_Architectural, -66.5}, LengthCase{u"5'", lu_Architectural, 60.0},
                    LengthCase{u"5' - 6 1/2\"", lu_Architectural, 66.5},  // blanks around the dash
                    LengthCase{u"5'-6 1/0\"", lu_Architectural, 66.0},    // a zero denominator adds nothing
                    LengthCase{u"6 1/2\"", lu_Fractional, 6.5}, LengthCase{u"-2 3/4", lu_Fractional, -2.75},
                    LengthCase{u"2/4", lu_Fractional, 2.0},  // no blank before the "/": no fraction
                    LengthCase{u"-5'-6\"", lu_Engineering, -66.0}, LengthCase{u"5'-6.25\"", lu_Engineering, 66.25},
                    LengthCase{u"66", lu_Engineering, 66.0},  // no foot mark: inches
                    LengthCase{u"", lu_Decimal, 0.0}, LengthCase{u"12.5", lu_Decimal, 12.5},
                    LengthCase{u"  -3.5  ", lu_Decimal, -3.5},  // blanks in front keep the sign
                    LengthCase{u"1,5", lu_Decimal, 1.0},        // ',' is never the decimal point
                    LengthCase{u"abc", lu_Decimal, 0.0}, LengthCase{u"1.5e1", lu_Scientific, 15.0},
                    LengthCase{u"7.5", 0, 7.5},  // shown as decimals, so read as decimals
                    LengthCase{u"7.5", -2, 7.5}));

// The metric setting reads plain decimals and the U.S. setting feet and inches. The second block
// passes 11 in place of lu_windesk and still follows the locale.
TEST(StringToLengthTest, LocaleUnitReadsDecimalOrFeetAndInches) {
  double out = 0;
  {
    const KxUserLocaleOverride metric({u"0", u"2"});
    KxStringToLength(CString(u"7.25"), lu_windesk, 0, out);
    EXPECT_DOUBLE_EQ(out, 7.25);
  }
  {
    const KxUserLocaleOverride us({u"1", u"2"});
    KxStringToLength(CString(u"5'-6 1/2\""), 11, 0, out);
    EXPECT_DOUBLE_EQ(out, 66.5);
  }
}

// The value -0.125 is the delicate one: its whole part is shown as "-0", so the reader has to take
// the sign from the text, as a zero integer cannot carry it.
TEST(StringToLengthTest, WhatIsShownReadsBack) {
  const double values[] = {0.0, 0.5, 5.5, 66.5, 1234.25, -66.5, -0.125};
  // Precisions that hold every value exactly: four places, sixteenths.
  const struct {
    int unit;
    int precision;
  } units[] = {{lu_Scientific, 8},    {lu_Decimal, 4},    {lu_Engineering, 4},
               {lu_Architectural, 4}, {lu_Fractional, 4}, {0, 4}};
  // With sixteenths, 0.125 is 2/16 and exact, so the tolerance of 1e-9 covers only floating-point
  // error. A new value that is not a multiple of 1/16 would fail for the fractional units.
  for (const auto [unit, precision] : units) {
    for (const double value : values) {
      CString text;
      KxLengthToString(value, unit, precision, text);
      double back = 999;
      KxStringToLength(text, unit, 4, back);
      EXPECT_NEAR(back, value, 1e-9) << "unit " << unit << ": " << text.ToUtf8();
    }
  }
}

TEST(StringToLengthTest, ReadsAPointWhateverTheProcessLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // Kept as a copy because the setlocale calls below may overwrite the returned string.
  const std::string restore = previous != nullptr ? previous : "C";
  bool active = false;
  // Once one name works, the check on active stops further calls, so the first installed locale
  // stays in force.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE"})
    if (!active && std::setlocale(LC_NUMERIC, name) != nullptr) active = true;
  double out = 0;
  KxStringToLength(CString(u"5'-6.25\""), lu_Engineering, 0, out);
  // Restored before the skip and the check, so that neither way out leaves a decimal comma behind
  // for later tests. A reader that followed the locale would stop at the point and give 66.
  std::setlocale(LC_NUMERIC, restore.c_str());
  if (!active) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_DOUBLE_EQ(out, 66.25);
}

// The base and the expected result are in radians, whatever unit the text is in.
struct AngleCase {
  const char* name;
  const char16_t* text;
  int unit;
  double base;
  bool clockwise;
  double expected;
};

class StringToAngleTest : public testing::TestWithParam<AngleCase> {};

TEST_P(StringToAngleTest, Reads) {
  const AngleCase& c = GetParam();
  double out = 12345;
  EXPECT_TRUE(KxStringToAngle(CString(c.text), c.unit, 2, c.base, c.clockwise, out));
  EXPECT_DOUBLE_EQ(out, c.expected);
}

// Degrees, minutes and seconds add up as 12 + 30/60 + 15/3600. A part without its closing mark is
// dropped: 12°30'15 loses the seconds and 12°30 the minutes. The base is added last, or the angle
// subtracted from it when clockwise, and nothing is wrapped, so 360 from a base of 0.5 stays a
// full turn above it.
INSTANTIATE_TEST_SUITE_P(
    Units, StringToAngleTest,
    testing::Values(AngleCase{"dms", u"12°30'15\"", au_Degrees, 0, false, (12 + 30.0 / 60 + 15.0 / 3600) * KX_DEG2RAD},
                    AngleCase{"dmsWithBase", u"12°30'15\"", au_Degrees, 1, false,
                              1 + (12 + 30.0 / 60 + 15.0 / 3600) * KX_DEG2RAD},
                    AngleCase{"dmWithoutSeconds", u"12°30'", au_Degrees, 0, false, 12.5 * KX_DEG2RAD},
                    AngleCase{"secondsNeedTheirMark", u"12°30'15", au_Degrees, 0, false, 12.5 * KX_DEG2RAD},
                    AngleCase{"minutesNeedBothMarks", u"12°30", au_Degrees, 0, false, 12 * KX_DEG2RAD},
                    AngleCase{"negativeDmsIsNegativeThroughout", u"-12°30'", au_Degrees, 0, false, -12.5 * KX_DEG2RAD},
                    AngleCase{"plainDegreesInDms", u"12.5", au_Degrees, 0, false, 12.5 * KX_DEG2RAD},
                    AngleCase{"fullTurnIsTheSystems2Pi", u"360", au_Decdegrees, 0.5, false, 0.5 + KX_2PI},
                    AngleCase{"decimalDegrees", u"90", au_Decdegrees, 0, false, 90 * KX_DEG2RAD},
                    AngleCase{"clockwiseSubtracts", u"90", au_Decdegrees, 1, true, 1 - 90 * KX_DEG2RAD},
                    AngleCase{"gradians", u"100", au_Gradians, 0, false, 100 * KX_PI / 200},
                    AngleCase{"surveyorAsGradians", u"50", au_Surveyor, 0, false, 50 * KX_PI / 200},
                    AngleCase{"radians", u" 1.5 ", au_Radians, 0, false, 1.5},
                    AngleCase{"emptyIsTheBase", u"", au_Decdegrees, 0.25, false, 0.25}),
    [](const testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

// Neither the angle nor the base of 1 reaches the output. KxParseTypedNumber differs: for an
// unknown angular unit it reports true and gives 0.
TEST(StringToAngleTest, UnknownUnitReadsNothingAndSaysSo) {
  double out = 42;
  EXPECT_FALSE(KxStringToAngle(CString(u"90"), 9, 2, 1, false, out));
  EXPECT_EQ(out, 42);
}

TEST(StringToAngleTest, WhatIsShownReadsBack) {
  // The angles lie between 0 and a full turn, because formatting wraps others and they would come
  // back changed.
  const double angles[] = {0.1, 1.0, 2.5, 4.0, 6.0};
  for (const int unit : {au_Decdegrees, au_Gradians, au_Radians, au_Surveyor}) {
    for (const double angle : angles) {
      CString text;
      // Stops the test on failure, so an unset text is never read back. Eight decimals of a radian
      // leave an error of at most 5e-9, well inside the 1e-7 allowed below.
      ASSERT_TRUE(KxAngleToString(angle, unit, 8, 0, false, text));
      double back = 0;
      ASSERT_TRUE(KxStringToAngle(text, unit, 8, 0, false, back));
      EXPECT_NEAR(back, angle, 1e-7) << "unit " << unit << ": " << text.ToUtf8();
    }
  }
}

}  // namespace
