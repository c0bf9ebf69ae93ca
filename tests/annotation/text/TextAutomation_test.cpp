// kxText as clients see it: its members by name and dispatch id, what they
// do through the late-bound road, and the refusal a style name the table
// lacks reports.

#include <gtest/gtest.h>

#include "core/automation/TypeLibrary.h"
#include "platform/com/Bstr.h"
#include "platform/com/SafeArray.h"
#include "tests/annotation/text/TextTestSupport.h"
#include "tests/entities/common/EntityTestSupport.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::ClientPoint;
using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::MethodByName;
using quarn::test::PutByName;

class TextAutomation : public quarn::test::TextDrawing {
 protected:
  TextAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  ~TextAutomation() override { KxReleaseTypeInfos(); }

  static IDispatch& Face(CKxFigure& figure) {
    IUnknown* out = nullptr;
    EXPECT_EQ(S_OK, figure.ExternalQueryInterface(IID_kxText, reinterpret_cast<void**>(&out)));
    if (out) out->Release();  // the list holds the entity
    return *static_cast<IDispatch*>(static_cast<kxText*>(static_cast<void*>(out)));
  }
};

TEST_F(TextAutomation, TheMembersByName) {
  IDispatch& text = Face(AddText(u"Faces", u"ABC"));
  const struct {
    const char16_t* name;
    DISPID id;
  } members[] = {{u"InsertionPoint", 0x14}, {u"Height", 0x15},       {u"Rotation", 0x16},       {u"StyleName", 0x17},
                 {u"TextString", 0x18},     {u"VerJustify", 0x19},   {u"HorJustify", 0x1a},     {u"GetTextBox", 0x1b},
                 {u"Flag", 0xec6},          {u"WidthFactor", 0xec7}, {u"AlignmentPoint", 0xec8}};
  for (const auto& m : members) EXPECT_EQ(IdOf(text, m.name), m.id) << CString(m.name).ToUtf8();
}

TEST_F(TextAutomation, TheMembersWork) {
  CKxText& entity = AddText(u"Faces", u"ABC");
  IDispatch& text = Face(entity);
  EXPECT_EQ(S_OK, PutByName(text, u"TextString", CVariant(std::u16string_view(u"Hello"))));
  EXPECT_EQ(CString(u"Hello"), entity.GetTextString());
  EXPECT_EQ(S_OK, PutByName(text, u"HorJustify", CVariant(static_cast<short>(6))));
  EXPECT_EQ(KxTextHorCenter, entity.GetHorJustify());
  EXPECT_EQ(6, GetByName(text, u"HorJustify").get().iVal);
  EXPECT_EQ(S_OK, PutByName(text, u"WidthFactor", CVariant(-2.0)));
  EXPECT_EQ(2.0, GetByName(text, u"WidthFactor").get().dblVal);
  EXPECT_EQ(S_OK, PutByName(text, u"InsertionPoint", ClientPoint(1, 2, 3)));
  EXPECT_EQ(entity.GetInsertionPoint(), (KxPoint3d{1, 2, 3}));
  EXPECT_EQ(S_OK, PutByName(text, u"Flag", CVariant(static_cast<short>(4))));
  EXPECT_EQ(4, GetByName(text, u"Flag").get().iVal);
  CVariant box;
  EXPECT_EQ(S_OK, MethodByName(text, u"GetTextBox", {}, box.out()));
  EXPECT_EQ(VT_ARRAY | VT_R8, box.get().vt);
  // Through the vtable the run-time error's HRESULT; late bound, the
  // exception it describes.
  CBstr missing(std::u16string_view(u"Missing"));
  EXPECT_EQ(HRESULT(0x80040207), static_cast<kxText&>(text).put_StyleName(missing.get()));
  EXPECT_EQ(DISP_E_EXCEPTION, PutByName(text, u"StyleName", CVariant(std::u16string_view(u"Missing"))));
  EXPECT_EQ(CString(u"Faces"), entity.GetStyleName());
  EXPECT_EQ(CString(u"KXTEXT"), CString(GetByName(text, u"Type").get().bstrVal));
}

// The parts go to the caller as kxFigure interfaces, and stay in the
// text's list after the caller lets go.
TEST_F(TextAutomation, ExplodeHandsOutThePartsAndKeepsThemInTheList) {
  CKxText& entity = AddText(u"Shapes", u"AB");
  IDispatch& text = Face(entity);
  {
    CVariant parts;
    EXPECT_EQ(S_OK, MethodByName(text, u"Explode", {CVariant(VARIANT_TRUE)}, parts.out()));
    ASSERT_EQ(VT_ARRAY | VT_DISPATCH, parts.get().vt);
    LONG upper = -1;
    SafeArrayGetUBound(parts.get().parray, 1, &upper);
    EXPECT_EQ(2, upper) << "three strokes";
  }
  EXPECT_EQ(4, document->GetModelEntities().GetCount());
  EXPECT_FALSE(entity.IsDeleted());
}

}  // namespace
