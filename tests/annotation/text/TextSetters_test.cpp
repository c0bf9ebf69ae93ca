// The text's client setters: what each stores, what it refuses before any
// undo record, and what the justification it has derives instead.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "core/errors/RunTimeError.h"
#include "tests/annotation/text/TextTestSupport.h"
#include "tests/entities/common/EntityTestSupport.h"

namespace {

using quarn::test::ClientPoint;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class TextSetters : public quarn::test::TextDrawing {};

TEST(TextDefaults, AFreshTextIsLeftAndBottomInStandard) {
  auto text = KxMakeObject<CKxText>();
  EXPECT_EQ(9u, text->GetTypeCode());
  EXPECT_EQ(CString(u"KXTEXT"), text->GetType());
  EXPECT_EQ(KxTextVerBottom, text->GetVerJustify());
  EXPECT_EQ(KxTextHorLeft, text->GetHorJustify());
  EXPECT_EQ(1.0, text->GetHeight());
  EXPECT_EQ(1.0, text->GetWidthFactor());
  EXPECT_EQ(0.0, text->GetRotation());
  EXPECT_EQ(0, text->GetFlag());
  EXPECT_EQ(CString(u"STANDARD"), text->GetStyleName());
  EXPECT_TRUE(text->GetTextString().IsEmpty());
}

// Each refusal leaves the text, the undo stream and the modified mark alone.
TEST_F(TextSetters, RefusedValuesChangeNothingAndRecordNothing) {
  struct Case {
    const char* name;
    std::function<void(CKxText&)> set;
  };
  const Case cases[] = {
      {"a height that is not finite", [](CKxText& t) { t.SetHeight(kNaN); }},
      {"a negative height", [](CKxText& t) { t.SetHeight(-1.0); }},
      {"a rotation that is not finite", [](CKxText& t) { t.SetRotation(kInfinity); }},
      {"a width factor that is not finite", [](CKxText& t) { t.SetWidthFactor(-kInfinity); }},
      {"a horizontal justification outside the list", [](CKxText& t) { t.SetHorJustify(KxConstHorJust(7)); }},
      {"a vertical justification outside the list", [](CKxText& t) { t.SetVerJustify(KxConstVerJust(9)); }},
      {"an insertion point that is no point", [](CKxText& t) { t.SetInsertionPoint(CVariant(2.0).get()); }},
      {"an alignment point that is no point", [](CKxText& t) { t.SetAlignmentPoint(CVariant().get()); }},
      {"an insertion point that is not finite", [](CKxText& t) { t.SetInsertionPoint(ClientPoint(kNaN, 0, 0).get()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKxText& text = AddText(u"Faces", u"ABC");
    c.set(text);
    EXPECT_EQ(0u, UndoRecords());
    EXPECT_FALSE(Modified());
    EXPECT_EQ(2.0, text.GetHeight());
    EXPECT_EQ(0.0, text.GetRotation());
    EXPECT_EQ(1.0, text.GetWidthFactor());
    EXPECT_EQ(KxTextHorLeft, text.GetHorJustify());
    EXPECT_EQ(KxTextVerBottom, text.GetVerJustify());
    EXPECT_EQ(text.GetInsertionPoint(), (KxPoint3d{10, 20, 0}));
  }
}

TEST_F(TextSetters, AcceptedValuesAreRecordedFirstAndMarkTheDrawing) {
  struct Case {
    const char* name;
    std::function<void(CKxText&)> set;
    std::function<bool(const CKxText&)> stored;
  };
  const Case cases[] = {
      {"height", [](CKxText& t) { t.SetHeight(3.0); }, [](const CKxText& t) { return t.GetHeight() == 3.0; }},
      {"rotation kept as given", [](CKxText& t) { t.SetRotation(7.0); },
       [](const CKxText& t) { return t.GetRotation() == 7.0; }},
      {"width factor -3 as 3", [](CKxText& t) { t.SetWidthFactor(-3.0); },
       [](const CKxText& t) { return t.GetWidthFactor() == 3.0; }},
      {"width factor 0 as 1", [](CKxText& t) { t.SetWidthFactor(0.0); },
       [](const CKxText& t) { return t.GetWidthFactor() == 1.0; }},
      {"flag", [](CKxText& t) { t.SetFlag(4); }, [](const CKxText& t) { return t.GetFlag() == 4; }},
      {"string", [](CKxText& t) { t.SetTextString(u"%%d"); },
       [](const CKxText& t) { return t.GetTextString() == CString(u"%%d"); }},
      {"insertion point", [](CKxText& t) { t.SetInsertionPoint(ClientPoint(1, 2, 3).get()); },
       [](const CKxText& t) {
         return t.GetInsertionPoint() == KxPoint3d{1, 2, 3};
       }},
      {"alignment point of a left text", [](CKxText& t) { t.SetAlignmentPoint(ClientPoint(4, 5, 6).get()); },
       [](const CKxText& t) {
         return t.GetAlignmentPoint() == KxPoint3d{4, 5, 6};
       }},
      {"vertical justification", [](CKxText& t) { t.SetVerJustify(KxTextVerTop); },
       [](const CKxText& t) { return t.GetVerJustify() == KxTextVerTop; }},
      {"horizontal justification", [](CKxText& t) { t.SetHorJustify(KxTextHorRight); },
       [](const CKxText& t) { return t.GetHorJustify() == KxTextHorRight; }},
      {"style name", [](CKxText& t) { EXPECT_EQ(S_OK, t.SetStyleName(u"shapes")); },
       [](const CKxText& t) { return t.GetStyleName() == CString(u"shapes"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKxText& text = AddText(u"Faces", u"ABC");
    c.set(text);
    EXPECT_TRUE(c.stored(text));
    EXPECT_EQ(1u, UndoRecords());
    EXPECT_TRUE(Modified());
    // The record holds the text as it was.
    CUndo& undo = OnlyRecordBody();
    ASSERT_TRUE(text.ReadUndo(&undo, static_cast<int>(kUndoModified)));
    EXPECT_EQ(2.0, text.GetHeight());
    EXPECT_EQ(CString(u"ABC"), text.GetTextString());
    EXPECT_EQ(CString(u"Faces"), text.GetStyleName());
    EXPECT_EQ(KxTextHorLeft, text.GetHorJustify());
  }
}

TEST_F(TextSetters, TheStyleNameInAnotherCaseIsNoChange) {
  CKxText& text = AddText(u"Faces", u"ABC");
  EXPECT_EQ(S_OK, text.SetStyleName(u"FACES"));
  EXPECT_EQ(CString(u"Faces"), text.GetStyleName());
  EXPECT_EQ(0u, UndoRecords());
  EXPECT_FALSE(Modified());
}

// The drawing a control shows holds only the styles its table has.
TEST_F(TextSetters, AStyleTheTableLacksIsRefusedWithRunTimeErrorSeven) {
  CKxText& text = AddText(u"Faces", u"ABC");
  EXPECT_EQ(HRESULT(0x80040207), text.SetStyleName(u"Missing"));
  EXPECT_EQ(KxRunTimeErrorResult(KX_ERR_TEXT_SETSTYLENAME), HRESULT(0x80040207));
  EXPECT_EQ(CString(u"Faces"), text.GetStyleName());
  EXPECT_EQ(0u, UndoRecords());
  EXPECT_FALSE(Modified());
}

TEST(TextStyleNames, ATextOfNoDrawingTakesAnyName) {
  auto text = KxMakeObject<CKxText>();
  EXPECT_EQ(S_OK, text->SetStyleName(u"Anything"));
  EXPECT_EQ(CString(u"Anything"), text->GetStyleName());
}

// What aligned and fit texts derive, their setters leave alone.
TEST_F(TextSetters, DerivedValuesOfAlignedAndFitTextsAreIgnored) {
  CKxText& fit = AddText(u"Faces", u"ABC");
  fit.SetHorJustify(KxTextHorFit);
  const double rotation = fit.GetRotation();
  const double factor = fit.GetWidthFactor();
  document->GetUndo()->ReleaseObjects();
  fit.SetRotation(1.0);
  fit.SetWidthFactor(5.0);
  fit.SetVerJustify(KxTextVerTop);
  EXPECT_EQ(rotation, fit.GetRotation());
  EXPECT_NEAR(factor, fit.GetWidthFactor(), 1e-9);
  EXPECT_EQ(KxTextVerBaseLine, fit.GetVerJustify());

  CKxText& aligned = AddText(u"Faces", u"ABC");
  aligned.SetHorJustify(KxTextHorAligned);
  const double height = aligned.GetHeight();
  document->GetUndo()->ReleaseObjects();
  aligned.SetHeight(9.0);
  aligned.SetRotation(1.0);
  EXPECT_NEAR(height, aligned.GetHeight(), 1e-9);
  EXPECT_EQ(0.0, aligned.GetRotation());
  EXPECT_EQ(0u, UndoRecords());
}

TEST_F(TextSetters, TheFlagIsTheTextsOwnWhateverTheStyleSays) {
  CKxText& text = AddText(u"Faces", u"ABC");
  document->GetTextStyles().FindName(u"Faces")->SetFlagValue(kKxTextBackward);
  EXPECT_EQ(0, text.GetFlag());
  EXPECT_EQ(kKxTextBackward, text.GetGenerationFlags());
  text.SetFlagValue(kKxTextUpsideDown | 1);
  // Other bits are dropped once a style is there.
  EXPECT_EQ(kKxTextBackward | kKxTextUpsideDown, text.GetGenerationFlags());
  text.SetStyleNameValue(u"Missing");
  EXPECT_EQ(kKxTextUpsideDown | 1, text.GetGenerationFlags());
}

}  // namespace
