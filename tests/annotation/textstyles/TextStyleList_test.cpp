// The text-style table: look-ups without regard to case that skip erased
// styles, and Add's find-or-create with the new style made active.

#include <gtest/gtest.h>

#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/object/ObjectRef.h"
#include "tests/annotation/AnnotationTestSupport.h"

namespace {

CKxTextStyle* NewStyle(const CString& name) {
  auto* style = new CKxTextStyle;
  style->SetStyleNameValue(name);
  return style;
}

TEST(TextStyleTable, FindNameIgnoresCaseAndSkipsErasedStyles) {
  auto table = KxMakeObject<CKxTextStyleList>();
  CKxTextStyle* erased = NewStyle(u"TITLE");
  CKxTextStyle* first = NewStyle(u"Notes");
  CKxTextStyle* second = NewStyle(u"NOTES");
  table->Add(erased);
  table->Add(first);
  table->Add(second);
  erased->SetDeleted(TRUE);
  struct Case {
    const char16_t* name;
    CKxTextStyle* found;
  };
  for (const Case& c : {Case{u"notes", first}, Case{u"NOTES", first}, Case{u"title", nullptr}, Case{u"", nullptr}}) {
    EXPECT_EQ(c.found, table->FindName(c.name)) << CString(c.name).ToUtf8();
    EXPECT_EQ(c.found ? c.found->GetIDispatch(FALSE) : nullptr, table->FindNameDispatch(c.name));
  }
}

TEST(TextStyleTable, AddWithoutADocumentAppendsOnlyWhatIsMissing) {
  auto table = KxMakeObject<CKxTextStyleList>();
  IDispatch* made = table->Add(u"Title");
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(made, table->Add(u"TITLE"));
  EXPECT_EQ(1, table->GetCount());
  EXPECT_EQ(CString(u"Title"), table->FindName(u"title")->GetStyleName());
}

class DrawingTextStyles : public quarn::test::DrawingTest {};

TEST_F(DrawingTextStyles, AddOfAnExistingNameChangesNothing) {
  CKxObject* standard = KxDrawingTables::Of(*document).GetActiveTextStyle();
  ASSERT_NE(nullptr, dynamic_cast<CKxTextStyle*>(standard));
  document->SetModifiedFlag(FALSE);
  EXPECT_EQ(standard, KxAddTextStyle(document->GetTextStyles(), u"standard"));
  EXPECT_EQ(standard, KxDrawingTables::Of(*document).GetActiveTextStyle());
  EXPECT_FALSE(document->IsModified());
}

TEST_F(DrawingTextStyles, AddOfANewNameMakesItActiveAndMarksTheDrawing) {
  document->SetModifiedFlag(FALSE);
  CKxTextStyle* title = KxAddTextStyle(document->GetTextStyles(), u"Title");
  ASSERT_NE(nullptr, title);
  EXPECT_EQ(title, KxDrawingTables::Of(*document).GetActiveTextStyle());
  EXPECT_TRUE(document->IsModified());
  EXPECT_EQ(document, title->GetDocument());
  EXPECT_FALSE(title->GetHandle().IsEmpty());
  EXPECT_EQ(CString(u"Arial"), title->GetFontFile());
}

}  // namespace
