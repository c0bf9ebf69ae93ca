// Texts made through an entity list: the client's string, point and height,
// and the drawing's active style and justification.

#include <gtest/gtest.h>

#include "core/figure/automation/FromDispatch.h"
#include "document/tables/NamedTableEntry.h"
#include "tests/annotation/text/TextTestSupport.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ClientPoint;

class TextMaker : public quarn::test::TextDrawing {
 protected:
  CKxText* Make(double height) {
    IDispatch* made = document->GetModelEntities().AddText(u"Hi", ClientPoint(1, 2, 3).get(), height);
    return KxObjectAs<CKxText>(FromDispatch(made));
  }
};

TEST_F(TextMaker, ANewTextTakesTheActiveStyleHeightAndJustification) {
  document->SetActiveTextStyle(u"Faces");
  document->SetActiveTextHorJustify(KxTextHorRight);
  document->SetActiveTextVerJustify(KxTextVerTop);
  document->SetActiveTextHeight(4.0);

  CKxText* text = Make(2.5);
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(CString(u"Hi"), text->GetTextString());
  EXPECT_EQ(text->GetInsertionPoint(), (KxPoint3d{1, 2, 3}));
  EXPECT_EQ(CString(u"Faces"), text->GetStyleName());
  EXPECT_EQ(2.5, text->GetHeight());
  EXPECT_EQ(KxTextHorRight, text->GetHorJustify());
  EXPECT_EQ(KxTextVerTop, text->GetVerJustify());
  EXPECT_EQ(&document->GetModelEntities(), text->GetOwnerList());

  // No height of the client's: the style's, else the drawing's.
  document->GetTextStyles().FindName(u"Faces")->SetHeightValue(3.0);
  EXPECT_EQ(3.0, Make(0.0)->GetHeight());
  document->GetTextStyles().FindName(u"Faces")->SetHeightValue(0.0);
  EXPECT_EQ(4.0, Make(-1.0)->GetHeight());
}

TEST_F(TextMaker, AnActiveJustificationOutsideTheListIsLeftAndBottom) {
  document->SetActiveTextHorJustify(7);
  document->SetActiveTextVerJustify(3);
  CKxText* text = Make(1.0);
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(KxTextHorLeft, text->GetHorJustify());
  EXPECT_EQ(KxTextVerBottom, text->GetVerJustify());
}

TEST_F(TextMaker, AFitJustificationRunsTheNewTextToItsPresentLength) {
  document->SetActiveTextStyle(u"Faces");
  document->SetActiveTextHorJustify(KxTextHorFit);
  CKxText* text = Make(2.0);
  ASSERT_NE(nullptr, text);
  EXPECT_EQ(KxTextVerBaseLine, text->GetVerJustify());
  // As long as the same text left justified.
  C_extents box;
  CKxText& left = AddText(u"Faces", u"Hi", {1, 2, 3});
  ASSERT_EQ(1, left.GetExtents(box, TRUE));
  EXPECT_NEAR(box.maxX, text->GetAlignmentPoint().x, 1e-9);
  EXPECT_NEAR(2.0, text->GetAlignmentPoint().y, 1e-9);
  EXPECT_NEAR(1.0, text->GetWidthFactor(), 1e-9);
  EXPECT_NEAR(0.0, text->GetRotation(), 1e-12);
}

}  // namespace

namespace {

class TextStyleUse : public quarn::test::TextDrawing {};

// The purge lists the styles no text uses; a text's style, in a block too,
// is used.
TEST_F(TextStyleUse, APurgeListsOnlyTheStylesNoTextUses) {
  AddText(u"faces", u"ABC");
  CKxBlock* block = quarn::test::AddBlock(*document, u"B");
  auto* inBlock = new CKxText({0, 0, 0}, CString(u"A"));
  inBlock->SetStyleNameValue(u"Shapes");
  block->GetEntities().Add(inBlock);
  KxAddTextStyle(document->GetTextStyles(), u"Unused");
  document->SetActiveTextStyle(u"STANDARD");  // an active style is never listed
  const KxObjectRef<CKxObList> unused = quarn::test::ReferringList();
  document->PurgeTables(nullptr, unused.get(), nullptr, nullptr);
  std::vector<CString> names;
  for (POSITION pos = unused->GetHeadPosition(); pos;) names.push_back(KxTableEntryName(unused->GetNext(pos)));
  EXPECT_EQ(std::vector<CString>{CString(u"Unused")}, names);
}

// Another drawing's table takes a copy of the style, once.
TEST_F(TextStyleUse, AddStylesCopiesTheStyleIntoAnotherDrawingOnce) {
  CKxText& text = AddText(u"Faces", u"ABC");
  auto other = KxMakeObject<CQUARNDataBase>();
  other->NewDocument(true, false, false);
  CKxObList& styles = other->GetTextStyles();
  const int before = styles.GetCount();
  EXPECT_EQ(1, text.AddStyles(&styles));
  EXPECT_EQ(1, text.AddStyles(&styles));
  EXPECT_EQ(before + 1, styles.GetCount());
  CKxTextStyle* copy = other->GetTextStyles().FindName(u"Faces");
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(document->GetTextStyles().FindName(u"Faces"), copy);
  EXPECT_EQ(CString(u"Arial"), copy->GetFontFile());
  text.SetStyleNameValue(u"Missing");
  EXPECT_EQ(0, text.AddStyles(&styles));
}

}  // namespace
