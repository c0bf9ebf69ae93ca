// The text style's client setters: each change a file holds is recorded for
// undo with the value before it and marks the drawing modified; a refused
// value records nothing. Renames re-point what names the style.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "annotation/dimstyles/DimStyle.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/errors/RunTimeError.h"
#include "core/object/ObjectRef.h"
#include "document/tables/DrawingTables.h"
#include "tests/annotation/AnnotationTestSupport.h"

namespace {

// Checks the setters that clients use against the undo file and the modified flag. Title() puts
// one style into a known state and clears both traces, a test then calls a setter, and Recorded()
// reads the resulting record into a fresh style for comparison with a snapshot taken before the
// change. Refused values must leave both traces untouched. The last tests rename styles and follow
// the names held by dimension styles and line types.
class TextStyleSetters : public quarn::test::DrawingTest {
 protected:
  CKxTextStyle& Title() {
    CKxTextStyle* style = KxAddTextStyle(document->GetTextStyles(), u"Title");
    style->SetFontFileValue(u"Arial");
    style->SetBigFontFileValue(u"");
    style->SetHeightValue(2.5);
    style->SetWidthValue(0.8);
    style->SetExtraValue(kKxTextStyleBold);
    style->SetFlagValue(kKxTextBackward);
    // Done last, because adding the style marks the drawing and may leave records. After this,
    // whatever is found comes from the setter under test.
    document->GetUndo()->ReleaseObjects();
    document->SetModifiedFlag(FALSE);
    return *style;
  }

  // The style as the only undo record holds it.
  KxObjectRef<CKxTextStyle> Recorded() {
    // Also places the undo file at the record's body, where ReadUndo has to start.
    CUndo& undo = OnlyRecordBody();
    auto replayed = KxMakeObject<CKxTextStyle>();
    EXPECT_TRUE(replayed->ReadUndo(&undo, static_cast<int>(kUndoModified)));
    return replayed;
  }
};

// Leaves out the handle, since the snapshot never gets one. Exact comparison of doubles is right
// here because the values are copied, not computed.
void ExpectSameFields(const CKxTextStyle& expected, const CKxTextStyle& actual) {
  EXPECT_EQ(expected.GetName(), actual.GetName());
  EXPECT_EQ(expected.GetFontFile(), actual.GetFontFile());
  EXPECT_EQ(expected.GetBigFontFile(), actual.GetBigFontFile());
  EXPECT_EQ(expected.GetHeight(), actual.GetHeight());
  EXPECT_EQ(expected.GetWidth(), actual.GetWidth());
  EXPECT_EQ(expected.GetExtra(), actual.GetExtra());
  EXPECT_EQ(expected.GetFlag(), actual.GetFlag());
}

TEST_F(TextStyleSetters, EachChangeIsRecordedWithTheValueBeforeIt) {
  struct Case {
    const char* name;
    std::function<void(CKxTextStyle&)> set;
    // Tells whether the new value arrived. For a face name that differs only in case, either
    // spelling is accepted.
    std::function<bool(const CKxTextStyle&)> changed;
  };
  // Some accepted values look like refusals. A missing big font is stored as empty yet still
  // recorded, a width of -1.5 is kept although a negative height is refused, and an Extra of -1
  // becomes 0xFFFFFFFF.
  const Case cases[] = {
      {"FontFile", [](CKxTextStyle& s) { s.SetFontFile(u"ARIAL"); },
       [](const CKxTextStyle& s) { return s.GetFontFile() == u"Arial" || s.GetFontFile() == u"ARIAL"; }},
      {"FontFile to a shape font", [](CKxTextStyle& s) { s.SetFontFile(u"romans"); },
       [](const CKxTextStyle& s) { return s.GetFontFile() == u"romans"; }},
      {"BigFontFile not found", [](CKxTextStyle& s) { s.SetBigFontFile(u"nowhere"); },
       [](const CKxTextStyle& s) { return s.GetBigFontFile().IsEmpty(); }},
      {"Height", [](CKxTextStyle& s) { s.SetHeight(0.0); }, [](const CKxTextStyle& s) { return s.GetHeight() == 0.0; }},
      {"Width", [](CKxTextStyle& s) { s.SetWidth(-1.5); }, [](const CKxTextStyle& s) { return s.GetWidth() == -1.5; }},
      {"Extra", [](CKxTextStyle& s) { s.SetExtra(-1); },
       [](const CKxTextStyle& s) { return s.GetExtra() == 0xFFFFFFFFu; }},
      {"Flag", [](CKxTextStyle& s) { s.SetFlag(kKxTextUpsideDown); },
       [](const CKxTextStyle& s) { return s.GetFlag() == kKxTextUpsideDown; }},
      {"StyleName", [](CKxTextStyle& s) { EXPECT_EQ(S_OK, s.SetStyleName(u"Heading")); },
       [](const CKxTextStyle& s) { return s.GetName() == u"Heading"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKxTextStyle& style = Title();
    // The setter changes the style in place, so its old values are copied into a separate style
    // first.
    auto before = KxMakeObject<CKxTextStyle>();
    before->SetNameValue(style.GetName());
    before->SetFontFileValue(style.GetFontFile());
    before->SetBigFontFileValue(style.GetBigFontFile());
    before->SetHeightValue(style.GetHeight());
    before->SetWidthValue(style.GetWidth());
    before->SetExtraValue(style.GetExtra());
    before->SetFlagValue(style.GetFlag());
    c.set(style);
    EXPECT_TRUE(c.changed(style));
    EXPECT_TRUE(document->IsModified());
    ExpectSameFields(*before, *Recorded());
    // Undoes the rename case. Title() looks the style up by name and would otherwise create a
    // second one.
    style.SetNameValue(u"Title");
  }
}

TEST_F(TextStyleSetters, RefusedAndUnchangedValuesRecordNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Taken so that the rename to NOTES below collides without regard to case. It is added before
  // Title() clears the undo file and the modified flag.
  KxAddTextStyle(document->GetTextStyles(), u"Notes");
  // The first two set what Title() has already stored, so they count as unchanged; the others are
  // invalid numbers or a name in use.
  const std::function<void(CKxTextStyle&)> refusals[] = {
      [](CKxTextStyle& s) { s.SetFontFile(u"Arial"); },
      [](CKxTextStyle& s) { s.SetBigFontFile(u""); },
      [](CKxTextStyle& s) { s.SetHeight(-1.0); },
      [nan](CKxTextStyle& s) { s.SetHeight(nan); },
      [inf](CKxTextStyle& s) { s.SetHeight(inf); },
      [nan](CKxTextStyle& s) { s.SetWidth(nan); },
      [](CKxTextStyle& s) { EXPECT_EQ(ReportRunTimeError(KX_ERR_TEXTSTYLE_SETSTYLENAME), s.SetStyleName(u"NOTES")); },
  };
  for (const auto& refuse : refusals) {
    CKxTextStyle& style = Title();
    refuse(style);
    // A refused value must not leave even an empty undo step behind.
    EXPECT_EQ(0u, document->GetUndo()->GetRecordCount());
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(CString(u"Title"), style.GetName());
    EXPECT_EQ(2.5, style.GetHeight());
    EXPECT_EQ(0.8, style.GetWidth());
  }
}

// The new name matches the style's own name without regard to case, so the check for duplicates
// must not count the style itself.
TEST_F(TextStyleSetters, ACaseChangeOfTheNameIsAlwaysTaken) {
  CKxTextStyle* standard = document->GetTextStyles().FindName(u"STANDARD");
  ASSERT_NE(nullptr, standard);
  EXPECT_EQ(S_OK, standard->SetStyleName(u"standard"));
  EXPECT_EQ(CString(u"standard"), standard->GetName());
  EXPECT_EQ(standard, document->GetTextStyles().FindName(u"STANDARD"));
}

TEST_F(TextStyleSetters, ARenameRepointsDimensionStylesAndLineTypeShapes) {
  CKxTextStyle& style = Title();
  KxDrawingTables& tables = KxDrawingTables::Of(*document);
  auto* dimension = new CKxDimStyle;
  dimension->SetNameValue(u"Plans");
  // Spelled differently from Title, as are the line type's references below, so re-pointing has to
  // ignore case.
  dimension->SetTextStyleValue(u"TITLE");
  tables.GetDimStyles().Add(dimension);
  auto* other = new CKxDimStyle;
  other->SetNameValue(u"Other");
  other->SetTextStyleValue(u"STANDARD");
  tables.GetDimStyles().Add(other);
  KxLineTypeTable& lineTypes = tables.GetLineTypes();
  const int index = lineTypes.Add(u"SHAPED");
  ASSERT_GE(index, 0);
  KxLineTypeRecord& record = *lineTypes.GetAt(index);
  // Sets the number of elements to three before they are accessed by index.
  record.SetDashCount(3);
  record.elements[0].flag = 4;
  record.SetShapeStyleAt(0, u"title");
  record.SetShapeStyleAt(1, u"title");  // a plain dash: its style is not a reference
  record.elements[2].flag = 2;
  record.SetShapeStyleAt(2, u"STANDARD");

  // One call renames the style and updates what refers to it.
  ASSERT_TRUE(style.Rename(u"Heading"));
  EXPECT_EQ(CString(u"Heading"), dimension->GetTextStyle());
  EXPECT_EQ(CString(u"STANDARD"), other->GetTextStyle());
  const KxLineTypeRecord* shaped = lineTypes.GetAt(index);
  EXPECT_EQ(CString(u"Heading"), shaped->GetShapeStyleAt(0));
  // Element 1 held the same name as element 0 but is not a reference, so the old text stays.
  // Element 2 names another style and is left alone too.
  EXPECT_EQ(CString(u"title"), shaped->GetShapeStyleAt(1));
  EXPECT_EQ(CString(u"STANDARD"), shaped->GetShapeStyleAt(2));
  // The name belongs to another style, so the rename is refused and Heading remains.
  EXPECT_FALSE(style.Rename(u"standard"));
  EXPECT_EQ(CString(u"Heading"), style.GetName());
}

}  // namespace
