// The fill group's fields, setters, pattern copy and automation members.

#include "entities/common/fill/HatchFill.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/color/EntityColor.h"
#include "core/geometry/Constants.h"
#include "document/tables/automation/HatchPattern.h"
#include "entities/common/fill/FillWord.h"
#include "platform/com/Bstr.h"
#include "tests/entities/common/fill/FillTestSupport.h"

namespace {

using quarn::test::ExpectFamily;
using quarn::test::FamiliesOf;
using quarn::test::MakeSample;
using quarn::test::SampleRecord;
using quarn::test::TestFillOwner;

// ANSI31 of the built-in table: lines at 45 degrees, 3.175 apart.
constexpr double kAnsi31Angle = 0.7853981633974351;
// The offset is the step from one line to the next, square to the lines: 3.175 * (-sin 45°, cos
// 45°) = (-2.24506, 2.24506). The tests below scale and turn this pair.
constexpr double kAnsi31OffsetX = -2.2450640302672586;
constexpr double kAnsi31OffsetY = 2.245064030267318;

// The owner has no document unless a test gives it one, so tests on this fixture see a free group:
// no pattern table to load from, no undo records and no modified marks.
class HatchFillTest : public ::testing::Test {
 protected:
  TestFillOwner owner;
  // Must stay below owner: members are built in declaration order, and the group is constructed
  // from its owner.
  KxHatchFill fill{owner};
};

// A group whose entity belongs to a drawing with the built-in patterns.
class HatchFillInDocument : public HatchFillTest {
 protected:
  // Member initialisers run before this body, so document already holds its object here.
  HatchFillInDocument() { owner.document = document.get(); }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

TEST_F(HatchFillTest, ANewGroupHasTheDefaults) {
  EXPECT_EQ(fill.GetFillMode(), 0);
  EXPECT_EQ(fill.GetHatchBlock(), CString());
  EXPECT_EQ(fill.GetHatchScale(), 1.0);
  EXPECT_EQ(fill.GetHatchAngle(), 0.0);
  EXPECT_EQ(fill.GetFamilyCount(), 0);
  EXPECT_TRUE(fill.GetPattern().empty());
  EXPECT_EQ(fill.GetFirstFamilyFactor(), 1.0);
  EXPECT_EQ(fill.GetSecondFamilyFactor(), 1.0);
  EXPECT_EQ(fill.GetSolidFillTransparency(), 255);
  // The pairs hold pointers, not copies, so the owner and tag are read from the group's own colour
  // objects.
  for (const auto& [colour, tag] : {std::pair{&fill.FillColor(), kxCmEntityColor::kFillColorTag},
                                    std::pair{&fill.FillBkColor(), kxCmEntityColor::kFillBackgroundColorTag}}) {
    EXPECT_TRUE(colour->IsByLayer());
    EXPECT_EQ(colour->GetOwnerTag(), tag);
    EXPECT_EQ(colour->GetOwner(), &owner.colourOwner);
  }
}

TEST_F(HatchFillTest, TheColoursAreHandedOutThemselvesWithAReference) {
  kxCmEntityColor* colour = fill.GetFillColor();
  ASSERT_EQ(colour, &fill.FillColor());
  colour->SetColorIndex(3);
  EXPECT_EQ(fill.FillColor().ColorIndex(), 3);
  // Release returns the count that is left. 1 means that GetFillColor had added a reference for
  // the caller, who must give it back.
  EXPECT_EQ(colour->Release(), 1u);  // the group's own reference stays

  kxColor* background = nullptr;
  ASSERT_EQ(fill.get_FillBkColor(&background), S_OK);
  // The cast converts the class pointer to the interface type the getter returns, so that both
  // sides are compared as the same kind of pointer.
  EXPECT_EQ(background, static_cast<kxColor*>(&fill.FillBkColor()));
  background->Release();
  EXPECT_EQ(fill.get_FillColor(nullptr), E_POINTER);
}

TEST(HatchFillColours, AColourAClientHoldsOutlivesTheGroupAndForgetsIt) {
  TestFillOwner owner;
  kxCmEntityColor* held = nullptr;
  {
    // The inner scope ends the group before its owner and while the client still holds the colour.
    // The final Release returning 0 shows that the group had given up its own reference by then.
    KxHatchFill fill(owner);
    held = fill.GetFillColor();
  }
  EXPECT_EQ(held->GetOwner(), nullptr);
  EXPECT_EQ(held->GetOwnerTag(), 0);
  EXPECT_EQ(held->Release(), 0u);
}

// --- the fill word through the automation members ----------------------------------

struct WordStep {
  const char* what;
  std::function<void(KxHatchFill&)> apply;
  // The whole word expected after the step, flags included, not just the base value.
  WORD word;
};

// The steps share one group, so each expected word builds on the one before and the order matters.
// The hidden boundary is 64 and the second drawing method 1024: 1 + 64 = 65, 12 + 64 = 76, 76 +
// 1024 = 1100, then base 0 leaves 1088. In the last step 75 is 64 + 11, and the flag it carries is
// stored too.
TEST_F(HatchFillTest, TheFlagsSurviveEveryChangeOfTheBaseValue) {
  const WordStep steps[] = {
      {"FillMode 1", [](KxHatchFill& f) { f.put_FillMode(KxFillModeSolid); }, 1},
      {"ShowBoundary false", [](KxHatchFill& f) { f.put_ShowBoundary(0); }, 65},
      {"FillMode 12 keeps 64", [](KxHatchFill& f) { f.put_FillMode(KxFillModeUnknown); }, 76},
      {"DrawPatternMethod2 true", [](KxHatchFill& f) { f.put_DrawPatternMethod2(-1); }, 1100},
      {"FillMode 0 keeps both", [](KxHatchFill& f) { f.put_FillMode(KxFillModeNone); }, 1088},
      {"ShowBoundary true clears 64", [](KxHatchFill& f) { f.put_ShowBoundary(-1); }, 1024},
      {"DrawPatternMethod2 0 clears 1024", [](KxHatchFill& f) { f.put_DrawPatternMethod2(0); }, 0},
      {"FillMode with a flag of its own", [](KxHatchFill& f) { f.put_FillMode(static_cast<KxConstFill>(75)); }, 75},
  };
  for (const WordStep& step : steps) {
    step.apply(fill);
    EXPECT_EQ(fill.GetFillMode(), step.word) << step.what;
  }
}

// 1100 is 12 + 64 + 1024, so the boundary reads as hidden and the second method as on. A true
// answer is 1 and not the automation value -1, although the setters are given -1.
TEST_F(HatchFillTest, TheGettersAnswerTheBaseValueAndOneOrZero) {
  fill.SetFillMode(1100);
  KxConstFill mode = KxFillModeNone;
  // The outputs start at values other than the expected ones, so a getter that returned S_OK
  // without writing would fail the test.
  VARIANT_BOOL shown = -1, second = 0;
  ASSERT_EQ(fill.get_FillMode(&mode), S_OK);
  ASSERT_EQ(fill.get_ShowBoundary(&shown), S_OK);
  ASSERT_EQ(fill.get_DrawPatternMethod2(&second), S_OK);
  EXPECT_EQ(mode, KxFillModeUnknown);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(second, 1);
  fill.SetFillMode(1);
  fill.get_ShowBoundary(&shown);
  fill.get_DrawPatternMethod2(&second);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(fill.get_FillMode(nullptr), E_POINTER);
}

// The getters answer through the shared member calls: a null output is
// refused whatever the result's type.
TEST_F(HatchFillTest, EveryGetterRefusesANullOutput) {
  // Wrapping each call as HRESULT() lets getters with different output types run through one loop.
  const std::vector<std::pair<const char*, std::function<HRESULT()>>> getters = {
      {"FillMode", [&] { return fill.get_FillMode(nullptr); }},
      {"hatchBlock", [&] { return fill.get_hatchBlock(nullptr); }},
      {"hatchScale", [&] { return fill.get_hatchScale(nullptr); }},
      {"hatchAngle", [&] { return fill.get_hatchAngle(nullptr); }},
      {"ShowBoundary", [&] { return fill.get_ShowBoundary(nullptr); }},
      {"DrawPatternMethod2", [&] { return fill.get_DrawPatternMethod2(nullptr); }},
      {"SolidFillTransparency", [&] { return fill.get_SolidFillTransparency(nullptr); }},
  };
  for (const auto& [name, getter] : getters) EXPECT_EQ(getter(), E_POINTER) << name;
}

// --- pattern objects -------------------------------------------------------------------

TEST_F(HatchFillTest, SetHatchPatternMakesANamedPatternKeepingOnlyTheHiddenBoundary) {
  // Only bit 64 is carried over: 65 is 64 + 1 and becomes 64 + 12 = 76, while 1025 is 1024 + 1 and
  // becomes plain 12, losing both the old base and the second-method flag.
  for (const auto& [before, after] : {std::pair<WORD, WORD>{65, 76}, {64, 76}, {1025, 12}, {0, 12}}) {
    fill.SetFillMode(before);
    fill.SetHatchPattern(SampleRecord());
    EXPECT_EQ(fill.GetFillMode(), after) << before;
  }
  EXPECT_EQ(fill.GetHatchBlock(), CString(u"ANSI"));
  // Still one family after four calls: each call replaces the copy and does not append to it. At
  // scale 1 and angle 0 its bytes are those of the record.
  EXPECT_EQ(fill.GetFamilyCount(), 1);
  EXPECT_EQ(std::vector<BYTE>(fill.GetPattern().begin(), fill.GetPattern().end()), SampleRecord().data);
}

TEST_F(HatchFillTest, SetHatchPatternBringsTheCopyToTheScaleAndAngle) {
  // Scale and angle are set while there is no copy to change, so the values checked below can only
  // come from SetHatchPattern applying both.
  fill.SetHatchScale(2.0);
  fill.SetHatchAngle(KX_PI_2);
  fill.SetHatchPattern(SampleRecord());
  // Origin (1, 0) and offset (0, 2) turned a quarter and doubled; dash 0.5 doubled.
  ExpectFamily(FamiliesOf(fill).at(0), {KX_PI_2, 0.0, 2.0, -4.0, 0.0, {1.0}}, 1e-12);
}

TEST_F(HatchFillTest, ThePatternObjectsGoBothWays) {
  CkxHatchPattern* source = new CkxHatchPattern(SampleRecord());
  ASSERT_EQ(fill.SetHatchPattern(source), S_OK);
  // Gives up the test's own reference before the pattern is read back, so what follows does not
  // depend on the caller keeping the source alive.
  source->Release();
  EXPECT_EQ(fill.GetFillMode(), 12);

  kxHatchPattern* out = nullptr;
  ASSERT_EQ(fill.GetHatchPattern(&out), S_OK);
  CkxHatchPattern* copy = CkxHatchPattern::FromUnknown(out);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsDetached());
  // Equal because the group is at scale 1 and angle 0, where the copy has not been scaled or
  // turned.
  EXPECT_EQ(copy->GetPattern(), SampleRecord());
  EXPECT_EQ(out->Release(), 0u);  // handed out with its only reference
}

TEST_F(HatchFillTest, GetHatchPatternIsNullUnlessANamedPatternHasACopy) {
  struct Case {
    const char* what;
    std::function<void(KxHatchFill&)> make;
  };
  const Case cases[] = {
      {"a new group", [](KxHatchFill&) {}},
      {"a block fill",
       [](KxHatchFill& f) {
         // The pattern goes in first because SetHatchPattern sets the base value to 12 and would
         // overwrite a block mode set before it.
         f.SetHatchPattern(SampleRecord());
         f.SetFillMode(KxFillModeHatchBlock);
       }},
      {"a named pattern without a copy", [](KxHatchFill& f) { f.SetFillMode(KxFillModeUnknown); }},
  };
  // Each case gets its own owner and group, so a pattern set by one cannot reach the next. Having
  // no pattern to give is not an error: the call returns S_OK with a null output.
  for (const Case& c : cases) {
    TestFillOwner caseOwner;
    KxHatchFill caseFill(caseOwner);
    c.make(caseFill);
    // Any value the caller left there must be overwritten.
    kxHatchPattern* out = reinterpret_cast<kxHatchPattern*>(&caseOwner);
    ASSERT_EQ(caseFill.GetHatchPattern(&out), S_OK) << c.what;
    EXPECT_EQ(out, nullptr) << c.what;
  }
  EXPECT_EQ(fill.GetHatchPattern(nullptr), E_POINTER);
}

TEST_F(HatchFillInDocument, SetHatchPatternWithNullChangesNothing) {
  // The cast selects the overload that takes a pattern object. The group is in a drawing here
  // because a free group would show zero records and marks even after a change.
  ASSERT_EQ(fill.SetHatchPattern(static_cast<kxHatchPattern*>(nullptr)), S_OK);
  EXPECT_EQ(fill.GetFillMode(), 0);
  EXPECT_TRUE(fill.GetHatchBlock().IsEmpty());
  EXPECT_EQ(owner.undoRecords, 0);
  EXPECT_EQ(owner.modifiedMarks, 0);
}

// --- scale and angle ------------------------------------------------------------------

TEST_F(HatchFillTest, TheScaleRescalesTheCopyByNewOverOld) {
  fill.SetHatchPattern(SampleRecord());
  ASSERT_EQ(fill.put_hatchScale(2.0), S_OK);
  ExpectFamily(FamiliesOf(fill).at(0), {0.0, 2.0, 0.0, 0.0, 4.0, {1.0}}, 0.0);
  fill.put_hatchScale(1.0);
  ExpectFamily(FamiliesOf(fill).at(0), {0.0, 1.0, 0.0, 0.0, 2.0, {0.5}}, 0.0);
  double scale = 0.0;
  fill.get_hatchScale(&scale);
  EXPECT_EQ(scale, 1.0);
}

// The copy turns by the new angle minus the old. The family's origin moves from (1, 0) to (0, 1),
// so the turn is about (0, 0) and not about the family's own origin. Sine and cosine round, hence
// the tolerance.
TEST_F(HatchFillTest, TheAngleTurnsTheCopyAboutThePatternOrigin) {
  fill.SetHatchPattern(SampleRecord());
  ASSERT_EQ(fill.put_hatchAngle(KX_PI_2), S_OK);
  ExpectFamily(FamiliesOf(fill).at(0), {KX_PI_2, 0.0, 1.0, -2.0, 0.0, {0.5}}, 1e-12);
  fill.put_hatchAngle(0.0);
  ExpectFamily(FamiliesOf(fill).at(0), {0.0, 1.0, 0.0, 0.0, 2.0, {0.5}}, 1e-12);
  double angle = -1.0;
  fill.get_hatchAngle(&angle);
  EXPECT_EQ(angle, 0.0);
}

TEST_F(HatchFillTest, AZeroScaleIsStoredAndLeavesTheCopy) {
  MakeSample(fill);
  const std::vector<BYTE> before(fill.GetPattern().begin(), fill.GetPattern().end());
  // Scaling by 0 / old would collapse every length to 0 and lose the pattern, so the copy must
  // stay byte for byte as it was.
  fill.SetHatchScale(0.0);
  EXPECT_EQ(fill.GetHatchScale(), 0.0);
  EXPECT_EQ(std::vector<BYTE>(fill.GetPattern().begin(), fill.GetPattern().end()), before);
  // From 0 the ratio has no value: a pattern the drawing does not know stays
  // as it is, never divided by zero.
  fill.SetHatchScale(3.0);
  EXPECT_EQ(fill.GetHatchScale(), 3.0);
  EXPECT_EQ(std::vector<BYTE>(fill.GetPattern().begin(), fill.GetPattern().end()), before);
}

TEST_F(HatchFillInDocument, FromAZeroScaleAKnownPatternIsReloadedAtTheNewScale) {
  fill.SetHatchBlock(CString(u"ANSI31"));
  fill.SetHatchScale(0.0);
  // The angle changes while the scale is 0, and the reload must use it as well. The table's offset
  // (-2.245, 2.245) turned a quarter is (-2.245, -2.245), and times 3 it is (-6.735, -6.735).
  fill.SetHatchAngle(KX_PI_2);
  fill.SetHatchScale(3.0);
  ASSERT_EQ(fill.GetFamilyCount(), 1);
  // The table's family turned a quarter and scaled by 3.
  ExpectFamily(FamiliesOf(fill).at(0), {kAnsi31Angle + KX_PI_2, 0.0, 0.0, -3 * kAnsi31OffsetY, 3 * kAnsi31OffsetX, {}},
               1e-9);
}

// --- the hatch name -------------------------------------------------------------------

TEST_F(HatchFillInDocument, TheNameLoadsTheDrawingsPatternAtTheScaleAndAngle) {
  // The scale is in place before the name, so loading must apply it: the lines end up 2 * 3.175 =
  // 6.35 apart.
  fill.SetHatchScale(2.0);
  fill.SetFillMode(KxFillModeSolid);
  // The lookup ignores case, but the name is kept as the caller spelled it.
  BSTR lowerCase = SysAllocString(u"ansi31");
  ASSERT_EQ(fill.put_hatchBlock(lowerCase), S_OK);
  SysFreeString(lowerCase);
  EXPECT_EQ(fill.GetHatchBlock(), CString(u"ansi31"));
  EXPECT_EQ(fill.GetFillMode(), KxFillModeSolid);  // the word is not touched
  ASSERT_EQ(fill.GetFamilyCount(), 1);
  ExpectFamily(FamiliesOf(fill).at(0), {kAnsi31Angle, 0.0, 0.0, 2 * kAnsi31OffsetX, 2 * kAnsi31OffsetY, {}}, 1e-9);

  BSTR name = nullptr;
  // The getter hands out a string that the caller owns and must free.
  ASSERT_EQ(fill.get_hatchBlock(&name), S_OK);
  EXPECT_EQ(std::u16string(name), u"ansi31");
  SysFreeString(name);
}

// The old copy is dropped, since its lines would belong to another pattern than the new name. The
// word stays 12, which is the state of a named pattern without a copy.
TEST_F(HatchFillInDocument, ANameThePatternTableLacksLeavesNoCopy) {
  fill.SetHatchPattern(SampleRecord());
  fill.SetHatchBlock(CString(u"NO SUCH PATTERN"));
  EXPECT_EQ(fill.GetFamilyCount(), 0);
  EXPECT_TRUE(fill.GetPattern().empty());
  EXPECT_EQ(fill.GetFillMode(), 12);
}

// With no document there is no table to look the name up in, so the sample's families stay under
// the new name. A name that is looked up and not found clears them instead.
TEST_F(HatchFillTest, WithoutADocumentOnlyTheNameChanges) {
  fill.SetHatchPattern(SampleRecord());
  fill.SetHatchBlock(CString(u"ANSI31"));
  EXPECT_EQ(fill.GetHatchBlock(), CString(u"ANSI31"));
  EXPECT_EQ(std::vector<BYTE>(fill.GetPattern().begin(), fill.GetPattern().end()), SampleRecord().data);
}

// --- undo records and the modified mark ----------------------------------------------

struct SetterCase {
  const char* name;
  std::function<void(KxHatchFill&)> set;
};

// Each entry moves a new group away from its defaults (word 0, empty name, scale 1, angle 0, no
// pattern), so each call is a real change.
const SetterCase kSetters[] = {
    {"SetFillMode", [](KxHatchFill& f) { f.SetFillMode(9); }},
    {"SetHatchBlock", [](KxHatchFill& f) { f.SetHatchBlock(CString(u"ANSI31")); }},
    {"SetHatchScale", [](KxHatchFill& f) { f.SetHatchScale(4.0); }},
    {"SetHatchAngle", [](KxHatchFill& f) { f.SetHatchAngle(1.0); }},
    {"SetHatchPattern", [](KxHatchFill& f) { f.SetHatchPattern(SampleRecord()); }},
    {"ShowBoundary", [](KxHatchFill& f) { f.put_ShowBoundary(0); }},
};

TEST_F(HatchFillInDocument, EverySetterRecordsTheGroupBeforeItChangesAndMarksTheDrawing) {
  for (const SetterCase& c : kSetters) {
    SCOPED_TRACE(c.name);
    TestFillOwner caseOwner;
    caseOwner.document = document.get();
    KxHatchFill caseFill(caseOwner);
    std::vector<WORD> wordsAtRecord;
    std::vector<double> scalesAtRecord;
    // Runs at the moment the undo record is taken. Seeing the default word and scale and no mark
    // yet fixes the order: record, change, mark. A record taken after the change would save the
    // new state and undo nothing.
    caseOwner.onRecord = [&] {
      wordsAtRecord.push_back(caseFill.GetFillMode());
      scalesAtRecord.push_back(caseFill.GetHatchScale());
      EXPECT_EQ(caseOwner.modifiedMarks, 0);
    };
    c.set(caseFill);
    // One record is expected even from SetHatchPattern, which changes the word, the name and the
    // copy together.
    EXPECT_EQ(caseOwner.undoRecords, 1);
    EXPECT_EQ(caseOwner.modifiedMarks, 1);
    EXPECT_EQ(wordsAtRecord, std::vector<WORD>{0});
    EXPECT_EQ(scalesAtRecord, std::vector<double>{1.0});
  }
}

TEST_F(HatchFillTest, AFreeGroupChangesWithoutRecordOrMark) {
  for (const SetterCase& c : kSetters) {
    c.set(fill);
    EXPECT_EQ(owner.undoRecords, 0) << c.name;
    EXPECT_EQ(owner.modifiedMarks, 0) << c.name;
  }
  // Shows that the setters did take effect: with zero records and marks alone, the loop would also
  // pass if they had done nothing.
  EXPECT_EQ(fill.GetHatchScale(), 4.0);
  EXPECT_EQ(fill.GetHatchAngle(), 1.0);
}

// --- transparency ---------------------------------------------------------------------

TEST_F(HatchFillInDocument, TheTransparencyIsClampedAndRecordsNothing) {
  for (const auto& [put, read] : {std::pair<LONG, LONG>{300, 255}, {-5, 0}, {128, 128}, {0, 0}, {1, 1}, {255, 255}}) {
    ASSERT_EQ(fill.put_SolidFillTransparency(put), S_OK);
    // -1 lies outside the clamped range 0 to 255, so it cannot pass for an answer.
    LONG got = -1;
    ASSERT_EQ(fill.get_SolidFillTransparency(&got), S_OK);
    EXPECT_EQ(got, read) << put;
  }
  EXPECT_EQ(owner.undoRecords, 0);
  EXPECT_EQ(owner.modifiedMarks, 0);
  LONG stored = -1;
  // The last value put was 255, which is also what a new group reports. Reading with -1 as the
  // fallback shows that it is really stored as a property and not left out as the default.
  owner.xProperties->GetInt(KxHatchFill::kTransparencyProperty, -1, stored);
  EXPECT_EQ(stored, 255);
}

// --- copies and new entities ----------------------------------------------------------

TEST_F(HatchFillTest, ACopyTakesEveryFieldAndKeepsItsOwnColours) {
  MakeSample(fill);
  fill.SetHatchAngle(0.25);
  TestFillOwner copyOwner;
  KxHatchFill copy(copyOwner);
  copy.CopyFrom(fill);
  EXPECT_EQ(copy.GetFillMode(), fill.GetFillMode());
  EXPECT_EQ(copy.FillColor().GetColorValue(), 0xC3000001u);
  EXPECT_EQ(copy.FillBkColor().GetColorValue(), 0xC3000005u);
  // The copy has the same colour values in separate objects, which still report to the copy's own
  // owner. Sharing them would let a change to one entity's colour alter the other.
  EXPECT_NE(&copy.FillColor(), &fill.FillColor());
  EXPECT_EQ(copy.FillColor().GetOwner(), &copyOwner.colourOwner);
  EXPECT_EQ(copy.GetHatchBlock(), fill.GetHatchBlock());
  EXPECT_EQ(copy.GetHatchScale(), 2.0);
  EXPECT_EQ(copy.GetHatchAngle(), 0.25);
  EXPECT_EQ(copy.GetFamilyCount(), 1);
  const std::vector<BYTE> copied(copy.GetPattern().begin(), copy.GetPattern().end());
  EXPECT_EQ(copied, std::vector<BYTE>(fill.GetPattern().begin(), fill.GetPattern().end()));
  // Rescaling the source from 2 to 5 multiplies its lengths by 2.5. The copy must not move, so the
  // pattern bytes cannot be shared.
  fill.SetHatchScale(5.0);
  EXPECT_EQ(std::vector<BYTE>(copy.GetPattern().begin(), copy.GetPattern().end()), copied);
}

TEST_F(HatchFillInDocument, ANewEntityTakesTheActiveFillWithoutARecord) {
  kxCmEntityColor red(1);
  // The null background leaves that colour ByLayer. The group is in a drawing, so a record or mark
  // would be counted if this call made one.
  fill.SetFillSettings(KxFillModeSolid, &red, nullptr);
  EXPECT_EQ(fill.GetFillMode(), KxFillModeSolid);
  EXPECT_EQ(fill.FillColor().GetColorValue(), red.GetColorValue());
  EXPECT_TRUE(fill.FillBkColor().IsByLayer());
  EXPECT_EQ(owner.undoRecords, 0);
  EXPECT_EQ(owner.modifiedMarks, 0);
}

// --- the predefined styles at the group's scale and angle ------------------------------

TEST_F(HatchFillTest, ThePredefinedFamiliesUseTheScaleAsSpacingAndTheAngle) {
  // The hidden-boundary flag is added so that the style has to be taken from the base value alone
  // and not from the whole word.
  fill.SetFillMode(KxFillModeSingleHatch | kKxFillBoundaryHidden);
  fill.SetHatchScale(2.0);
  fill.SetHatchAngle(0.5);
  WORD count = 0;
  std::vector<BYTE> data;
  ASSERT_TRUE(fill.BuildPredefinedFamilies(1.0, 1.0, count, data));
  ASSERT_EQ(count, 1);
  std::vector<KxHatchLineFamily> families;
  // With both family factors at their default 1, the offset is the scale along the normal of the
  // lines: 2 * (-sin 0.5, cos 0.5) = (-0.959, 1.755).
  ASSERT_TRUE(KxDecodeHatchFamilies(data, count, families));
  ExpectFamily(families.at(0), {0.5, 0.0, 0.0, -2 * 0.479425538604203, 2 * 0.8775825618903728, {}}, 1e-12);
}

}  // namespace
