/*
 * Checks how typed text becomes numbers, points and directions under a KxUnitSettings, which
 * carries a length unit, an angular unit, a turning direction and a base angle in radians. Outputs
 * are usually preloaded with a marker value, so a test can tell an untouched result from a written
 * one. The groups go from single numbers through absolute, relative and polar points to direct
 * distance entry and plain text. The settings shared between tests are constant, so no test
 * depends on another having run.
 */
#include "core/units/TypedInput.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/Constants.h"

namespace {

void ExpectPoint(const KxPoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

// The tests count on the default settings reading plain decimals, with angles in degrees,
// counter-clockwise from a zero base.
const KxUnitSettings kDecimal{};
const KxUnitSettings kFeetAndInches{lu_Architectural, au_Decdegrees, COUNTER_CLOCKWISE, 0.0};

// Unreadable text still succeeds and stores 0, so the true result does not prove that a number was
// typed. With feet and inches the value is in inches: 1'-6" is 12 + 6 = 18.
TEST(TypedNumberTest, EmptyTextLeavesTheNumberAndAnyOtherSetsIt) {
  double out = 5;
  EXPECT_TRUE(KxParseTypedNumber(false, kDecimal, CString(u""), out));
  EXPECT_EQ(out, 5);
  EXPECT_TRUE(KxParseTypedNumber(false, kDecimal, CString(u"abc"), out));
  EXPECT_EQ(out, 0);
  EXPECT_TRUE(KxParseTypedNumber(false, kFeetAndInches, CString(u"1'-6\""), out));
  EXPECT_DOUBLE_EQ(out, 18);
}

// The base is given in radians but the result is in degrees: "0" from a base of KX_PI_2 gives 90.
// Clockwise input is negated and not wrapped, so 30 gives -30 rather than 330. 100 gradians are
// 100 * 180 / 200 = 90 degrees.
TEST(TypedNumberTest, AnglesComeOutInDegreesWithBaseAndDirection) {
  double out = 0;
  KxParseTypedNumber(true, kDecimal, CString(u"90"), out);
  EXPECT_NEAR(out, 90, 1e-9);

  const KxUnitSettings fromNorth{lu_Decimal, au_Decdegrees, COUNTER_CLOCKWISE, KX_PI_2};
  KxParseTypedNumber(true, fromNorth, CString(u"0"), out);
  EXPECT_NEAR(out, 90, 1e-9);

  const KxUnitSettings clockwise{lu_Decimal, au_Decdegrees, CLOCKWISE, 0.0};
  KxParseTypedNumber(true, clockwise, CString(u"30"), out);
  EXPECT_NEAR(out, -30, 1e-9);

  const KxUnitSettings gradians{lu_Decimal, au_Gradians, COUNTER_CLOCKWISE, 0.0};
  KxParseTypedNumber(true, gradians, CString(u"100"), out);
  EXPECT_NEAR(out, 90, 1e-9);
}

// The result is a plain 0, without the base of 1 radian added, and the call still reports true.
TEST(TypedNumberTest, UnknownAngularUnitReadsZero) {
  const KxUnitSettings unknown{lu_Decimal, 12, COUNTER_CLOCKWISE, 1.0};
  double out = 5;
  EXPECT_TRUE(KxParseTypedNumber(true, unknown, CString(u"30"), out));
  EXPECT_EQ(out, 0);
}

// Unlike KxParseTypedNumber, empty input overwrites the old value here.
TEST(TypedValueTest, EmptyTextGivesZero) {
  double out = 5;
  EXPECT_TRUE(KxParseTypedValue(false, kDecimal, CString(u""), out));
  EXPECT_EQ(out, 0);
  EXPECT_TRUE(KxParseTypedValue(false, kDecimal, CString(u"2.5"), out));
  EXPECT_EQ(out, 2.5);
}

struct AbsoluteCase {
  const char16_t* text;
  bool ok;
  KxPoint3d expected;  // from the caller's (7, 8, 9)
};

class PointAbsoluteTest : public testing::TestWithParam<AbsoluteCase> {};

TEST_P(PointAbsoluteTest, ReadsIntoTheCallersPoint) {
  const AbsoluteCase& c = GetParam();
  KxPoint3d point{7, 8, 9};
  EXPECT_EQ(KxParsePointAbsolute(kDecimal, CString(c.text), point), c.ok);
  ExpectPoint(point, c.expected.x, c.expected.y, c.expected.z);
}

// An empty or absent part keeps the caller's coordinate, so "1,,3" on (7, 8, 9) gives (1, 8, 3).
// At least one comma is required, and parts after the third are ignored.
INSTANTIATE_TEST_SUITE_P(Forms, PointAbsoluteTest,
                         testing::Values(AbsoluteCase{u"10,20", true, {10, 20, 9}},
                                         AbsoluteCase{u"10,20,30", true, {10, 20, 30}},
                                         AbsoluteCase{u"10", false, {7, 8, 9}}, AbsoluteCase{u"", false, {7, 8, 9}},
                                         AbsoluteCase{u",5", true, {7, 5, 9}}, AbsoluteCase{u"1,,3", true, {1, 8, 3}},
                                         AbsoluteCase{u"1,2,", true, {1, 2, 9}},
                                         AbsoluteCase{u"-1.5, 2.5", true, {-1.5, 2.5, 9}},
                                         AbsoluteCase{u"1,2,3,4", true, {1, 2, 3}}));

// A plain TEST can share the suite name because the parameterised cases are registered under the
// "Forms/" prefix. The x part is 5 * 12 + 6 + 0.5 = 66.5, and z keeps its initial 0.
TEST(PointAbsoluteTest, PartsAreLengthsInTheDrawingsUnit) {
  KxPoint3d point;
  EXPECT_TRUE(KxParsePointAbsolute(kFeetAndInches, CString(u"5'-6 1/2\",1'"), point));
  ExpectPoint(point, 66.5, 12, 0);
}

TEST(PointRelativeTest, AddsTheOffsetToTheBase) {
  const KxPoint3d base{10, 10, 10};
  KxPoint3d out;
  EXPECT_TRUE(KxParsePointRelative(kDecimal, CString(u"@1,2"), base, out));
  ExpectPoint(out, 11, 12, 10);
  EXPECT_TRUE(KxParsePointRelative(kDecimal, CString(u"@1,2,-3"), base, out));
  ExpectPoint(out, 11, 12, 7);
}

// The "@" has to be the very first character, so even one leading blank is refused. A refused text
// leaves the output at its old value.
TEST(PointRelativeTest, RefusesOtherForms) {
  const KxPoint3d base{1, 2, 3};
  for (const char16_t* text : {u"1,2", u"@5", u"", u"@", u" @1,2"}) {
    KxPoint3d out{9, 9, 9};
    EXPECT_FALSE(KxParsePointRelative(kDecimal, CString(text), base, out)) << CString(text).ToUtf8();
    ExpectPoint(out, 9, 9, 9);
  }
}

// Passing one point as both base and output must not mix old and new coordinates. The polar call
// starts from the (2, 2, 2) left by the first and adds 2 along x.
TEST(PointRelativeTest, OutputMayBeTheBase) {
  KxPoint3d point{1, 1, 1};
  EXPECT_TRUE(KxParsePointRelative(kDecimal, CString(u"@1,1,1"), point, point));
  ExpectPoint(point, 2, 2, 2);
  EXPECT_TRUE(KxParsePointRelativePolar(kDecimal, CString(u"@2<0"), point, point));
  ExpectPoint(point, 4, 2, 2);
}

TEST(PointRelativePolarTest, DistanceAndAngleFromTheBase) {
  KxPoint3d out;
  EXPECT_TRUE(KxParsePointRelativePolar(kDecimal, CString(u"@10<90"), {1, 1, 5}, out));
  ExpectPoint(out, 1 + 10 * std::cos(90 * KX_DEG2RAD), 11, 5);
  // Both marks are present but both numbers are empty; they read as 0, so the result is the base
  // itself.
  EXPECT_TRUE(KxParsePointRelativePolar(kDecimal, CString(u"@<"), {1, 1, 5}, out));
  ExpectPoint(out, 1, 1, 5);
  EXPECT_TRUE(KxParsePointRelativePolar(kFeetAndInches, CString(u"@1'<180"), {0, 0, 0}, out));
  ExpectPoint(out, -12, 0, 0);
}

// "<90@10" holds both marks in the wrong order, which is refused like a missing one.
TEST(PointRelativePolarTest, NeedsAtAndThenLess) {
  for (const char16_t* text : {u"10<90", u"@10", u"<90@10", u""}) {
    KxPoint3d out{9, 9, 9};
    EXPECT_FALSE(KxParsePointRelativePolar(kDecimal, CString(text), {0, 0, 0}, out)) << CString(text).ToUtf8();
    ExpectPoint(out, 9, 9, 9);
  }
}

TEST(PolarOffsetTest, DistanceAndAngleWithoutBase) {
  double x = 9, y = 9;
  EXPECT_TRUE(KxParsePolarOffset(kDecimal, CString(u"10<0"), x, y));
  EXPECT_NEAR(x, 10, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  // The foot mark before "<" still makes feet.
  EXPECT_TRUE(KxParsePolarOffset(kFeetAndInches, CString(u"1'<90"), x, y));
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_NEAR(y, 12, 1e-9);

  // Without "<" neither coordinate may be written, not even the distance.
  x = y = 9;
  EXPECT_FALSE(KxParsePolarOffset(kDecimal, CString(u"10"), x, y));
  EXPECT_EQ(x, 9);
  EXPECT_EQ(y, 9);
}

// Only the direction is typed and the step length is fixed at 1. Text that is no number is refused
// here, not read as 0, since 0 would be a valid direction.
TEST(PointAtAngleTest, UnitStepInTheTypedDirection) {
  KxPoint3d out;
  EXPECT_TRUE(KxParsePointAtAngle(kDecimal, CString(u"90"), {1, 1, 1}, out));
  ExpectPoint(out, 1, 2, 1);
  EXPECT_FALSE(KxParsePointAtAngle(kDecimal, CString(u"north"), {1, 1, 1}, out));
  EXPECT_FALSE(KxParsePointAtAngle(kDecimal, CString(u""), {1, 1, 1}, out));
}

// The direction comes from the caller in radians and only the length is typed. 2' becomes 24
// inches along x, and z is taken from the base.
TEST(PointAtDistanceTest, TypedLengthAlongTheDirection) {
  KxPoint3d out;
  KxParsePointAtDistance(KX_PI_2, kDecimal, CString(u"5"), {1, 1, 1}, out);
  ExpectPoint(out, 1, 6, 1);
  KxParsePointAtDistance(0, kFeetAndInches, CString(u"2'"), {0, 0, 3}, out);
  ExpectPoint(out, 24, 0, 3);
}

// Text made only of blanks becomes empty and still counts as success.
TEST(TypedTextTest, TrimsBothEnds) {
  CString out;
  EXPECT_TRUE(KxParseTypedText(CString(u"  LINE \t"), out));
  EXPECT_EQ(out.ToUtf8(), "LINE");
  EXPECT_TRUE(KxParseTypedText(CString(u"   "), out));
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
