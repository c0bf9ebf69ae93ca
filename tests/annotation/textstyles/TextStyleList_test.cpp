// The text-style table: look-ups without regard to case that skip erased
// styles, and Add's find-or-create with the new style made active.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/object/ObjectRef.h"
#include "document/DataBase.h"
#include "document/DataBaseControl.h"
#include "document/layers/LayerList.h"
#include "document/settings/DocumentCodePage.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempDir.h"

namespace {

// Exercises the text-style table on its own, inside a drawing, and under a control that offers a
// replacement font. Styles built by NewStyle() are handed to the table and not released by the
// tests afterwards, while Add with a name makes the style itself or returns the one it finds. In a
// drawing, a newly made style also becomes active and marks the document modified, so tests clear
// that flag before the call they check. The last test sets the style table against the layer
// table.
CKxTextStyle* NewStyle(const CString& name) {
  auto* style = new CKxTextStyle;
  style->SetNameValue(name);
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
  // Erased after it was added: the style still sits in the table, but look-ups pass over it.
  erased->SetDeleted(TRUE);
  struct Case {
    const char16_t* name;
    CKxTextStyle* found;
  };
  // Two live styles differ only in case, and the one added first wins for either spelling. An
  // empty name finds nothing.
  for (const Case& c : {Case{u"notes", first}, Case{u"NOTES", first}, Case{u"title", nullptr}, Case{u"", nullptr}}) {
    EXPECT_EQ(c.found, table->FindName(c.name)) << CString(c.name).ToUtf8();
    EXPECT_EQ(c.found ? c.found->GetIDispatch(FALSE) : nullptr, table->FindNameDispatch(c.name));
  }
}

// The second Add differs only in case, so it returns the same interface, the count stays 1 and the
// first spelling is kept.
TEST(TextStyleTable, AddWithoutADocumentAppendsOnlyWhatIsMissing) {
  auto table = KxMakeObject<CKxTextStyleList>();
  IDispatch* made = table->Add(u"Title");
  ASSERT_NE(nullptr, made);
  EXPECT_EQ(made, table->Add(u"TITLE"));
  EXPECT_EQ(1, table->GetCount());
  EXPECT_EQ(CString(u"Title"), table->FindName(u"title")->GetName());
}

class DrawingTextStyles : public quarn::test::DrawingTest {};

TEST_F(DrawingTextStyles, AddOfAnExistingNameChangesNothing) {
  CKxObject* standard = KxDrawingTables::Of(*document).GetActiveTextStyle();
  ASSERT_NE(nullptr, dynamic_cast<CKxTextStyle*>(standard));
  // Cleared so that a modified flag found afterwards could come only from the Add below.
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
  // The new style is tied to the document and has a handle by the time Add returns.
  EXPECT_EQ(document, title->GetDocument());
  EXPECT_FALSE(title->GetHandle().IsEmpty());
  EXPECT_EQ(CString(u"Arial"), title->GetFontFile());
}

// A control with an alternative TrueType font: each style the table's Add
// makes takes its face, adds its face flags to Extra (2 bold, 4 italic, 8
// underline, 16 strike-out) and the face's character set; a style found, or
// made under a control without such a font, keeps what it had.
class FontControl : public quarn::test::UndoControl {
 public:
  std::optional<KxAlternativeFont> GetAlternativeTrueTypeFont() const override { return font; }
  // Empty at first, which means no alternative font. Tests change it between calls to Add.
  std::optional<KxAlternativeFont> font;
};

// Builds its document by hand, because the control must be a FontControl, and therefore also
// releases it by hand.
TEST(TextStyleTableAdd, ANewStyleTakesTheControlsAlternativeFont) {
  KxRegisterAnnotationClasses();
  quarn::test::TempDir temp;
  quarn::test::ScopedEnvironment env;
  env.Set("QUARN_TEMP_DIR", temp.path().string());
  FontControl control;
  auto* document = new CQUARNDataBase(&control);
  document->NewDocument(true, false, false);
  // Made while the control offers no font, this style gives the base value to which the expected
  // flags are added.
  const DWORD defaultExtra = KxAddTextStyle(document->GetTextStyles(), u"Plain")->GetExtra();
  EXPECT_EQ(CString(u"Arial"), document->GetTextStyles().FindName(u"Plain")->GetFontFile());

  // Must come before the styles are made, since they take the character set recorded for the face.
  KxDocumentCodePage::Of(*document).AddFontCharSet(u"Courier New", 186);
  const struct {
    KxAlternativeFont font;
    DWORD added;
  } cases[] = {
      {{u"Courier New", false, false, false, false}, 0},
      {{u"Courier New", true, false, false, false}, 2},
      {{u"Courier New", false, true, false, true}, 20},
      {{u"Courier New", true, true, true, true}, 30},
  };
  int n = 0;
  for (const auto& c : cases) {
    control.font = c.font;
    // Gives StyleA to StyleD. The names must differ, because a name already present would be found
    // and would not take the new face.
    const CString name = CString(u"Style") + CString(std::u16string(1, static_cast<char16_t>(u'A' + n++)));
    CKxTextStyle* style = KxAddTextStyle(document->GetTextStyles(), name);
    ASSERT_NE(nullptr, style);
    EXPECT_EQ(CString(u"Courier New"), style->GetFontFile());
    // Italic and strike-out add 4 + 16 = 20; all four flags add 2 + 4 + 8 + 16 = 30.
    EXPECT_EQ(defaultExtra + c.added, style->GetExtra());
    EXPECT_EQ(186u, style->GetCharSet());
  }
  // Found again, a style is left as it is.
  control.font = KxAlternativeFont{u"Liberation Serif", true, true, true, true};
  // Matches StyleA, the case that added no flags, so its Extra must still equal the base value
  // although the control now offers all four.
  CKxTextStyle* again = KxAddTextStyle(document->GetTextStyles(), u"stylea");
  EXPECT_EQ(CString(u"Courier New"), again->GetFontFile());
  EXPECT_EQ(defaultExtra, again->GetExtra());
  // The document was given a pointer to the local control, so it is released while the control
  // still exists.
  document->ExternalRelease();
}

}  // namespace

// The layer and text-style tables share their AddItem and RemoveItem: each
// must still take and erase only entries of its own kind.
TEST_F(DrawingTextStyles, TheStyleAndLayerTablesRefuseEachOthersEntries) {
  // The document returns a more general table type, and the members used below need the concrete
  // one.
  auto* styleTable = dynamic_cast<CKxTextStyleList*>(&document->GetTextStyles());
  ASSERT_NE(nullptr, styleTable);
  CKxTextStyleList& styles = *styleTable;
  CKxLayerList& layers = document->GetLayers();
  IDispatch* style = styles.Add(u"Title");
  IDispatch* layer = layers.Add(u"Walls");
  ASSERT_NE(nullptr, style);
  ASSERT_NE(nullptr, layer);
  const int styleCount = styles.GetCount();
  const int layerCount = layers.GetCount();
  // Both kinds of entry arrive as IDispatch, so the compiler cannot tell them apart and the table
  // must check the kind at run time.
  EXPECT_FALSE(styles.AddItem(layer));
  EXPECT_FALSE(styles.RemoveItem(layer));
  EXPECT_FALSE(layers.AddItem(style));
  EXPECT_FALSE(layers.RemoveItem(style));
  EXPECT_EQ(styleCount, styles.GetCount());
  EXPECT_EQ(layerCount, layers.GetCount());
  EXPECT_NE(nullptr, styles.FindName(u"Title"));
  EXPECT_NE(nullptr, layers.FindName(u"Walls"));
}
