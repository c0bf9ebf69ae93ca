/*
 * Checks the text produced for lengths and angles in each unit style, including rounding,
 * carrying, sign and wrapping. Tables of cases drive the ordinary formats through two
 * parameterised suites, while separate tests cover non-finite values, unknown units and locale
 * effects. Two kinds of locale matter and are set separately: the user's measurement items,
 * replaced through KxUserLocaleOverride, and the process's LC_NUMERIC, changed by CommaLocale.
 * Both are restored when the guarding object leaves its scope, which keeps the tests independent
 * of each other.
 */
#include "core/units/UnitFormat.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "core/geometry/Constants.h"
#include "core/units/Units.h"
#include "core/units/UserLocale.h"

namespace {

std::string Utf8(const CString& text) { return text.ToUtf8(); }

struct LengthCase {
  double value;
  int unit;
  // For architectural and fractional lengths this is a power of two, so 4 means sixteenths; for
  // engineering, decimal and scientific it is the number of decimals.
  int precision;
  const char* expected;
};

class LengthToStringTest : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthToStringTest, Formats) {
  const LengthCase& c = GetParam();
  // The old text makes sure that the output is replaced and not appended to.
  CString out(u"stale");
  KxLengthToString(c.value, c.unit, c.precision, out);
  EXPECT_EQ(Utf8(out), c.expected) << c.value << " unit " << c.unit << " precision " << c.precision;
}

// The sign is written once in front and a zero whole part stays, so -0.125 gives -0 1/8". A zero
// fraction is dropped. For 71.999 the fraction is 0.999 * 16 + 0.5/16, about 16.02, which
// truncates to 16/16; that carries to 12 inches and then to 6 feet.
INSTANTIATE_TEST_SUITE_P(
    Units, LengthToStringTest,
    testing::Values(
        // Architectural: 0.5 * 16 + 0.5/16 truncates to 8, reduced to 1/2.
        LengthCase{-66.5, lu_Architectural, 4, "-5'-6 1/2\""}, LengthCase{66.0, lu_Architectural, 4, "5'-6\""},
        LengthCase{66.75, lu_Architectural, 4, "5'-6 3/4\""}, LengthCase{0.5, lu_Architectural, 4, "0'-0 1/2\""},
        LengthCase{66.7, lu_Architectural, 0, "5'-7\""},    // n = d carries an inch
        LengthCase{71.999, lu_Architectural, 4, "6'-0\""},  // ...and the inch a foot
        LengthCase{66.0625, lu_Architectural, 4, "5'-6 1/16\""},
        LengthCase{66.0625, lu_Architectural, -3, "5'-6\""},  // negative power as 0
        // Engineering.
        LengthCase{66.0, lu_Engineering, 2, "5'-6.00\""}, LengthCase{60.0, lu_Engineering, 2, "5'"},
        LengthCase{60.004, lu_Engineering, 2, "5'"},         // below 1/10^2: feet alone
        LengthCase{-66.25, lu_Engineering, 1, "-5'-6.2\""},  // printf's round-half-even of 6.25
        LengthCase{5.5, lu_Engineering, 3, "0'-5.500\""},
        // Fractional.
        LengthCase{2.75, lu_Fractional, 3, "2 3/4\""}, LengthCase{2.0, lu_Fractional, 3, "2\""},
        LengthCase{1.9999, lu_Fractional, 2, "2\""}, LengthCase{-0.125, lu_Fractional, 3, "-0 1/8\""},
        // Decimal, scientific, and the units that show decimals.
        LengthCase{1234.5678, lu_Decimal, 2, "1234.57"}, LengthCase{-0.5, lu_Decimal, 1, "-0.5"},
        LengthCase{3.0, lu_Decimal, 0, "3"}, LengthCase{3.25, 0, 3, "3.250"}, LengthCase{3.25, -4, 1, "3.2"},
        LengthCase{12.5, lu_Scientific, 3, "1.250e+01"}, LengthCase{-0.00125, lu_Scientific, 2, "-1.25e-03"}));

// From precision 3 on the value is held exactly: 6/16 at precision 4 and 96/256 at precision 8
// both reduce to 3/8.
TEST(LengthToStringTest, FractionsReduceAtEveryDenominator) {
  // 0.375 = 3/8 through the powers of two: coarse denominators round it, fine
  // ones reduce back to eighths.
  const char* const fractional[] = {"1\"",     "0 1/2\"", "0 1/2\"", "0 3/8\"", "0 3/8\"",
                                    "0 3/8\"", "0 3/8\"", "0 3/8\"", "0 3/8\""};
  // The precision is also the index into the table, so widening this range needs matching entries
  // there.
  for (int precision = 0; precision <= 8; ++precision) {
    CString out;
    KxLengthToString(0.375, lu_Fractional, precision, out);
    EXPECT_EQ(Utf8(out), fractional[precision]) << "precision " << precision;
  }
  CString out;
  KxLengthToString(66 + 3.0 / 256, lu_Architectural, 8, out);
  EXPECT_EQ(Utf8(out), "5'-6 3/256\"");
  KxLengthToString(66 + 3.0 / 256, lu_Architectural, 7, out);
  EXPECT_EQ(Utf8(out), "5'-6 1/128\"");  // 1.5/128 is truncated: only 0.5/d is added
}

TEST(LengthToStringTest, NonFiniteAndHugeValuesGiveTextNotUndefinedBehaviour) {
  CString out;
  KxLengthToString(std::numeric_limits<double>::infinity(), lu_Architectural, 4, out);
  EXPECT_EQ(Utf8(out), "inf");
  KxLengthToString(std::nan(""), lu_Fractional, 4, out);
  EXPECT_EQ(Utf8(out), "nan");
  // The value is far beyond any integer type and 2^40 does not fit a 32-bit int, so only the
  // presence of some text is checked, not its digits.
  KxLengthToString(1e300, lu_Architectural, 40, out);
  EXPECT_FALSE(out.IsEmpty());
}

TEST(LengthToStringTest, LocaleUnitFollowsMeasurementAndDigits) {
  CString out;
  {
    // The first item is the measurement system and the second the number of fractional digits. An
    // override lasts until the end of its block, so each block sees only its own items. Here the 3
    // digits win over the caller's precision of 1.
    const KxUserLocaleOverride metric({u"0", u"3"});
    KxLengthToString(1.5, lu_windesk, 1, out);
    EXPECT_EQ(Utf8(out), "1.500");
    KxLengthToString(1.5, 9, 1, out);
    EXPECT_EQ(Utf8(out), "1.500");
  }
  {
    // U.S. measurement shows feet and inches; 2 digits mean quarters.
    const KxUserLocaleOverride us({u"1", u"2"});
    KxLengthToString(66.5, lu_windesk, 4, out);
    EXPECT_EQ(Utf8(out), "5'-6 1/2\"");
  }
  {
    // Nothing readable: architectural with the caller's precision.
    const KxUserLocaleOverride unknown({std::nullopt, std::nullopt});
    // The sixteenth can appear only if the caller's 4 is used, as a coarser power of two could not
    // show it.
    KxLengthToString(66.0625, lu_windesk, 4, out);
    EXPECT_EQ(Utf8(out), "5'-6 1/16\"");
  }
}

// Ending the inner override must bring back the outer one completely, including its missing digits
// item, and not the system's own values.
TEST(UserLocaleTest, OverridesNestAndRestore) {
  const KxUserLocaleOverride outer({u"0", std::nullopt});
  {
    const KxUserLocaleOverride inner({u"1", u"4"});
    EXPECT_EQ(*KxReadUserLocaleItems().measurement, u"1");
  }
  const KxUserLocaleItems items = KxReadUserLocaleItems();
  EXPECT_EQ(*items.measurement, u"0");
  EXPECT_FALSE(items.fractionalDigits);
}

// Text without leading digits gives 0, so a caller cannot tell it from a real "0".
TEST(UserLocaleTest, ItemTextReadsAtMostThreeLeadingCharacters) {
  EXPECT_EQ(KxLocaleItemToInt(u"2"), 2);
  EXPECT_EQ(KxLocaleItemToInt(u"12345"), 123);
  EXPECT_EQ(KxLocaleItemToInt(u"abc"), 0);
  EXPECT_EQ(KxLocaleItemToInt(u""), 0);
}

// Sets a numeric locale whose decimal point is ',' for the test's duration.
class CommaLocale {
 public:
  CommaLocale() {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed because later setlocale calls may overwrite the string that the returned
    // pointer refers to.
    m_previous = previous != nullptr ? previous : "C";
    // Locale names differ between systems, so the first one installed is taken. If none is,
    // m_active stays false and the locale is unchanged.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "de_DE"}) {
      if (std::setlocale(LC_NUMERIC, name) != nullptr) {
        m_active = true;
        return;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
  // A copy would restore the locale a second time, possibly in the middle of another test.
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool Active() const { return m_active; }

 private:
  std::string m_previous;
  bool m_active = false;
};

// The printf family follows LC_NUMERIC and would write "1,50" here. Decimal, engineering and angle
// output are each checked.
TEST(LengthToStringTest, DecimalPointIsAPointWhateverTheProcessLocale) {
  const CommaLocale comma;
  if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  CString out;
  KxLengthToString(1.5, lu_Decimal, 2, out);
  EXPECT_EQ(Utf8(out), "1.50");
  KxLengthToString(66.25, lu_Engineering, 2, out);
  EXPECT_EQ(Utf8(out), "5'-6.25\"");
  KxAngleToString(KX_PI_2, au_Gradians, 1, 0, false, out);
  EXPECT_EQ(Utf8(out), "100.0g");
}

// The angle and base are in radians. For au_Degrees the precision picks the parts shown: 0 for
// degrees, 1 for minutes as well, 2 for seconds too; for other units it counts decimals. The name
// becomes part of the test name, so it must be unique and made of letters, digits or underscores.
struct AngleCase {
  const char* name;
  double angle;
  int unit;
  int precision;
  double base;
  bool clockwise;
  const char* expected;
};

class AngleToStringTest : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleToStringTest, Formats) {
  const AngleCase& c = GetParam();
  CString out;
  EXPECT_TRUE(KxAngleToString(c.angle, c.unit, c.precision, c.base, c.clockwise, out));
  EXPECT_EQ(Utf8(out), c.expected);
}

// The double nearest pi/4 is 44.9999999999999 degrees with the 13-digit pi.
constexpr double kQuarterPi = 0.78539816339744830962;
const double kThirtyAndAHalf = 30.5 * KX_DEG2RAD;

INSTANTIATE_TEST_SUITE_P(
    Units, AngleToStringTest,
    testing::Values(AngleCase{"dmsTruncatesEveryStep", kQuarterPi, au_Degrees, 2, 0, false, "44°59'59\""},
                    AngleCase{"dmsRoundingMinuteCarriesIntoDegree", kQuarterPi, au_Degrees, 1, 0, false, "45°"},
                    AngleCase{"dmsDegreesOnly", kQuarterPi, au_Degrees, 0, 0, false, "45°"},
                    AngleCase{"dmsHalfDegree", kThirtyAndAHalf, au_Degrees, 1, 0, false, "30°30'"},
                    AngleCase{"dmsHalfDegreeHidden", kThirtyAndAHalf, au_Degrees, 0, 0, false, "30°"},
                    AngleCase{"dmsZeroMinutesShownWithSeconds", 12.0014 * KX_DEG2RAD, au_Degrees, 2, 0, false,
                              "12°0'5\""},
                    AngleCase{"decimalDegrees", KX_PI_2, au_Decdegrees, 2, 0, false, "90.00°"},
                    AngleCase{"fromBase", KX_PI, au_Decdegrees, 0, KX_PI_2, false, "90°"},
                    AngleCase{"clockwise", KX_PI_2, au_Decdegrees, 0, 0, true, "270°"},
                    AngleCase{"negativeWrapsOnce", -KX_PI_2, au_Decdegrees, 0, 0, false, "270°"},
                    AngleCase{"aboveFullTurnWrapsOnce", KX_2PI + KX_PI_2, au_Decdegrees, 0, 0, false, "90°"},
                    AngleCase{"gradians", KX_PI_2, au_Gradians, 4, 0, false, "100.0000g"},
                    AngleCase{"surveyorAsGradians", KX_PI_2, au_Surveyor, 1, 0, false, "100.0g"},
                    AngleCase{"radians", KX_PI_2, au_Radians, 3, 0, false, "1.571r"}),
    [](const testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

// The false result is the only sign of failure, since the old text remains in the output.
TEST(AngleToStringTest, UnknownUnitLeavesTheTextAlone) {
  CString out(u"kept");
  EXPECT_FALSE(KxAngleToString(1.0, 7, 2, 0, false, out));
  EXPECT_EQ(Utf8(out), "kept");
}

}  // namespace
