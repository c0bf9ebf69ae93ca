// kxTextstyle and kxTextstyles called by name, as a script calls them; the
// document hands the table out as kxTextstyles.

#include <gtest/gtest.h>

#include "annotation/textstyles/TextStyle.h"
#include "annotation/textstyles/TextStyleList.h"
#include "core/automation/TypeLibrary.h"
#include "core/errors/RunTimeError.h"
#include "document/DataBase.h"
#include "tests/annotation/AnnotationTestSupport.h"
#include "tests/support/LateBoundClient.h"
#include "typelib/generated/document.h"

using quarn::test::GetByName;
using quarn::test::MethodByName;
using quarn::test::PutByName;

namespace {

// Drives the text-style table and its styles through IDispatch, passing member names and variants,
// and checks the results by name or against the native style. Interface pointers obtained along
// the way go into one list, which keeps them alive for the whole test. The destructor releases
// that list before it gives up the type infos loaded by the constructor. A test starts from
// Table() or the document's own interface and wraps returned objects in Keep() before using them.
class TextStyleAutomation : public quarn::test::DrawingTest {
 protected:
  TextStyleAutomation() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  IDispatch* Table() {
    IDispatch* out = nullptr;
    EXPECT_EQ(S_OK, document->GetTextStyles().ExternalQueryInterface(IID_kxTextstyles, reinterpret_cast<void**>(&out)));
    held.emplace_back(out);
    return out;
  }
  // Takes a reference of its own, because the variant passed in is usually a temporary that is
  // gone after the call. A null pointer is parked and returned too, so callers can test for it.
  IDispatch* Keep(const CVariant& value) {
    EXPECT_EQ(VT_DISPATCH, value.vt());
    IDispatch* out = value.get().pdispVal;
    if (out) out->AddRef();
    held.emplace_back(out);
    return out;
  }
  ~TextStyleAutomation() override {
    for (IDispatch* face : held)
      if (face) face->Release();
    KxReleaseTypeInfos();
  }
  std::vector<IDispatch*> held;
};

// A variant of another type records a failure and gives an empty string, so the wrong union member
// is never read as a BSTR.
CString Text(const CVariant& value) {
  EXPECT_EQ(VT_BSTR, value.vt());
  return value.vt() == VT_BSTR ? CString(value.get().bstrVal) : CString();
}

TEST_F(TextStyleAutomation, TheDocumentHandsOutTheTableAsItsInterface) {
  IDispatch* face = nullptr;
  ASSERT_EQ(S_OK, document->ExternalQueryInterface(IID_kxDocument, reinterpret_cast<void**>(&face)));
  held.emplace_back(face);
  IDispatch* table = Keep(GetByName(face, u"TextStyles"));
  ASSERT_NE(nullptr, table);
  void* typed = nullptr;
  ASSERT_EQ(S_OK, table->QueryInterface(IID_kxTextstyles, &typed));
  // QueryInterface added a reference that is not parked in the list, so it is given back at once.
  static_cast<IUnknown*>(typed)->Release();
  // A new drawing already holds one style, STANDARD.
  EXPECT_EQ(1, GetByName(table, u"Count").get().lVal);
}

TEST_F(TextStyleAutomation, TheTableFindsAddsAndRemovesByName) {
  IDispatch* table = Table();
  IDispatch* title = Keep(GetByName(table, u"Add", {CVariant(std::u16string_view(u"Title"))}));
  ASSERT_NE(nullptr, title);
  EXPECT_EQ(2, GetByName(table, u"Count").get().lVal);
  IDispatch* found = Keep(GetByName(table, u"FindName", {CVariant(std::u16string_view(u"TITLE"))}));
  EXPECT_EQ(CString(u"Title"), Text(GetByName(found, u"StyleName")));
  EXPECT_EQ(CString(u"STANDARD"), Text(GetByName(Keep(GetByName(table, u"Item", {CVariant(LONG{0})})), u"StyleName")));
  // With two styles the valid indexes are 0 and 1. Index 2 or -1 still answers with an object
  // variant, but its pointer is null.
  EXPECT_EQ(VT_DISPATCH, GetByName(table, u"Item", {CVariant(LONG{2})}).vt());
  EXPECT_EQ(nullptr, GetByName(table, u"Item", {CVariant(LONG{2})}).get().pdispVal);
  EXPECT_EQ(nullptr, GetByName(table, u"Item", {CVariant(LONG{-1})}).get().pdispVal);
  // Start and Next share a position in the table, so Next gives the second style only after Start.
  EXPECT_EQ(CString(u"STANDARD"), Text(GetByName(Keep(GetByName(table, u"Start")), u"StyleName")));
  EXPECT_EQ(CString(u"Title"), Text(GetByName(Keep(GetByName(table, u"Next")), u"StyleName")));

  CVariant styleArgument;
  styleArgument.ptr()->vt = VT_DISPATCH;
  styleArgument.ptr()->pdispVal = title;
  // The variant counts as an owner of the pointer, so it needs its own reference beside the one in
  // the list.
  title->AddRef();
  EXPECT_NE(0, GetByName(table, u"RemoveItem", {styleArgument}).get().boolVal);
  EXPECT_EQ(1, GetByName(table, u"Count").get().lVal);
  EXPECT_EQ(nullptr, GetByName(table, u"FindName", {CVariant(std::u16string_view(u"Title"))}).get().pdispVal);
  // The style object is still alive here, but it has left the table, so a second removal answers
  // false.
  EXPECT_EQ(0, GetByName(table, u"RemoveItem", {styleArgument}).get().boolVal);
}

TEST_F(TextStyleAutomation, TheStyleMembersStoreThroughTheSetters) {
  IDispatch* table = Table();
  IDispatch* style = Keep(GetByName(table, u"Add", {CVariant(std::u16string_view(u"Title"))}));
  ASSERT_NE(nullptr, style);
  CKxTextStyle* native = document->GetTextStyles().FindName(u"Title");
  ASSERT_NE(nullptr, native);

  EXPECT_EQ(S_OK, PutByName(style, u"Height", CVariant(2.5)));
  EXPECT_EQ(2.5, GetByName(style, u"Height").get().dblVal);
  // A negative height is ignored without an error: the call succeeds and 2.5 stays.
  EXPECT_EQ(S_OK, PutByName(style, u"Height", CVariant(-1.0)));
  EXPECT_EQ(2.5, native->GetHeight());
  EXPECT_EQ(S_OK, PutByName(style, u"Width", CVariant(0.75)));
  EXPECT_EQ(0.75, GetByName(style, u"Width").get().dblVal);
  EXPECT_EQ(S_OK, PutByName(style, u"Extra", CVariant(SHORT{-1})));
  // The 16-bit -1 is sign-extended to 32 bits on the way in and reads back as -1.
  EXPECT_EQ(0xFFFFFFFFu, native->GetExtra());
  EXPECT_EQ(-1, GetByName(style, u"Extra").get().iVal);
  EXPECT_EQ(S_OK, PutByName(style, u"Flag", CVariant(SHORT{6})));
  EXPECT_EQ(6, GetByName(style, u"Flag").get().iVal);
  EXPECT_EQ(S_OK, PutByName(style, u"FontFile", CVariant(std::u16string_view(u"nowhere"))));
  EXPECT_EQ(CString(u"nowhere"), Text(GetByName(style, u"FontFile")));
  EXPECT_EQ(CString(u"nowhere.TTF"), Text(GetByName(style, u"FontFullName")));
  EXPECT_EQ(S_OK, PutByName(style, u"BigFontFile", CVariant(std::u16string_view(u"nobig"))));
  // A big font that cannot be found is stored as an empty name, although the put succeeds.
  EXPECT_EQ(CString(), Text(GetByName(style, u"BigFontFile")));

  EXPECT_EQ(S_OK, PutByName(style, u"StyleName", CVariant(std::u16string_view(u"Heading"))));
  EXPECT_EQ(CString(u"Heading"), native->GetName());
  // STANDARD already exists and names compare without regard to case, so this put fails and
  // Heading stays.
  EXPECT_TRUE(FAILED(PutByName(style, u"StyleName", CVariant(std::u16string_view(u"standard")))));
  EXPECT_EQ(CString(u"Heading"), native->GetName());
  EXPECT_EQ(CString(u"KXTEXTSTYLE"), Text(GetByName(style, u"Type")));
}

}  // namespace
