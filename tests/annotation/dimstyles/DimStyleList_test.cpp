// The dimension-style table: look-ups without regard to case that skip
// erased styles, and AddDimStyle's find-or-create with the new style made
// active.

#include <gtest/gtest.h>

#include "annotation/dimstyles/DimStyle.h"
#include "annotation/dimstyles/DimStyleList.h"
#include "core/object/ObjectRef.h"
#include "tests/annotation/AnnotationTestSupport.h"

namespace {

// Tests the table in two settings: a bare table that belongs to no drawing, and the tables of the
// drawing that the fixture supplies. The bare-table tests settle when a name counts as present,
// using styles built here or made by the table itself. The drawing tests go through KxAddDimStyle
// and also watch the active style and the modified flag, so each clears that flag just before the
// call.
CKxDimStyle* NewStyle(const CString& name) {
  auto* style = new CKxDimStyle;
  style->SetNameValue(name);
  return style;
}

TEST(DimStyleTable, FindDimStyleIgnoresCaseAndSkipsErasedStyles) {
  auto table = KxMakeObject<CKxDimStyleList>();
  CKxDimStyle* erased = NewStyle(u"ISO");
  CKxDimStyle* ansi = NewStyle(u"Ansi");
  table->Add(erased);
  table->Add(ansi);
  erased->SetDeleted(TRUE);
  EXPECT_EQ(ansi->GetIDispatch(FALSE), table->FindDimStyle(u"ANSI"));
  // Apart from case the name matches the first entry, so only the deleted mark can hide it.
  EXPECT_EQ(nullptr, table->FindDimStyle(u"iso"));
  EXPECT_EQ(ansi, table->FindName(u"ansi"));
  // Two styles were added and one is marked deleted, so the count leaves out erased entries.
  EXPECT_EQ(1, table->GetCount());
}

TEST(DimStyleTable, AddDimStyleWithoutADocumentAppendsOnlyWhatIsMissing) {
  auto table = KxMakeObject<CKxDimStyleList>();
  IDispatch* made = table->AddDimStyle(u"ISO");
  ASSERT_NE(nullptr, made);
  // The same pointer comes back, so the second call found the first style despite the different
  // case.
  EXPECT_EQ(made, table->AddDimStyle(u"iso"));
  EXPECT_EQ(1, table->GetCount());
}

class DrawingDimStyles : public quarn::test::DrawingTest {};

TEST_F(DrawingDimStyles, AddOfAnExistingNameChangesNothing) {
  CKxObject* standard = KxDrawingTables::Of(*document).GetActiveDimStyle();
  ASSERT_NE(nullptr, dynamic_cast<CKxDimStyle*>(standard));
  // Cleared here so that the check at the end sees only what the add did.
  document->SetModifiedFlag(FALSE);
  EXPECT_EQ(standard, KxAddDimStyle(document->GetDimStyles(), u"Standard"));
  EXPECT_EQ(standard, KxDrawingTables::Of(*document).GetActiveDimStyle());
  EXPECT_FALSE(document->IsModified());
}

TEST_F(DrawingDimStyles, AddOfANewNameMakesItActiveWithTheDefaultVariables) {
  document->SetModifiedFlag(FALSE);
  CKxDimStyle* iso = KxAddDimStyle(document->GetDimStyles(), u"ISO");
  ASSERT_NE(nullptr, iso);
  EXPECT_EQ(iso, KxDrawingTables::Of(*document).GetActiveDimStyle());
  EXPECT_TRUE(document->IsModified());
  EXPECT_TRUE(CKxDimStyle::Values{} == iso->GetValues());
  EXPECT_EQ(CString(u"KXDIM_DEFAULT"), iso->GetArrowName());
}

}  // namespace
