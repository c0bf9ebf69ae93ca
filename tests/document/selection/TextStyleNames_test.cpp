// What a text's style name takes part in: the selection filter's text-style
// criterion, and a style's rename, which re-points every text that names it
// in model space, the layouts and the blocks.

#include <gtest/gtest.h>

#include "annotation/text/Text.h"
#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "tests/document/selection/SelectionTestDrawing.h"

namespace quarn::test {
namespace {

class TextStyleNames : public SelectionDrawing {
 protected:
  TextStyleNames() {
    KxRegisterAnnotationClasses();
    KxAddTextStyle(document->GetTextStyles(), u"Title")->SetFontFileValue(u"Arial");
    t1 = Text(document->GetModelEntities(), u"T1", u"TITLE");
    t2 = Text(document->GetModelEntities(), u"T2", u"STANDARD");
    t3 = Text(sheet->GetEntities(), u"T3", u"title");
    t4 = Text(block->GetEntities(), u"T4", u"Title");
    document->SetModifiedFlag(FALSE);
  }

  CKxText* Text(CKxObList& list, const char16_t* label, const char16_t* style) {
    auto* text = Add(list, new CKxText({0, 0, 0}, CString(u"ABC")), label, u"A", 1);
    text->SetStyleNameValue(style);
    return text;
  }

  CKxText* t1 = nullptr;
  CKxText* t2 = nullptr;
  CKxText* t3 = nullptr;
  CKxText* t4 = nullptr;
};

TEST_F(TextStyleNames, TheFilterTakesTextsOfTheNamedStylesWhateverTheCase) {
  CkxFilterObject* filter = new CkxFilterObject;
  filter->PutProperty<u"TextStyles">(Strings({u"title"}).get());
  filter->PutProperty<u"Types">(Strings({u"KXTEXT"}).get());
  CKxSelectionSet* set = document->GetSelections().FilterSelect(CString(u"F"), *filter);
  ASSERT_NE(nullptr, set);
  EXPECT_EQ("T1 T3", Labels(*set));
  filter->put_NestedObjects(VARIANT_TRUE);
  set = document->GetSelections().FilterSelect(CString(u"G"), *filter);
  ASSERT_NE(nullptr, set);
  EXPECT_EQ("T1 T3 T4", Labels(*set));
  filter->ExternalRelease();
}

TEST_F(TextStyleNames, ARenameRepointsTheTextsOfEveryList) {
  CKxTextStyle* style = document->GetTextStyles().FindName(u"Title");
  ASSERT_NE(nullptr, style);
  ASSERT_TRUE(style->Rename(u"Heading"));
  EXPECT_EQ(CString(u"Heading"), t1->GetStyleName());
  EXPECT_EQ(CString(u"STANDARD"), t2->GetStyleName());
  EXPECT_EQ(CString(u"Heading"), t3->GetStyleName());
  EXPECT_EQ(CString(u"Heading"), t4->GetStyleName());
  EXPECT_EQ(style, t1->ResolveStyle());
}

}  // namespace
}  // namespace quarn::test
