// Late-bound clients reach layouts and the layout list by name through the
// module's type information.

#include <gtest/gtest.h>

#include "core/automation/TypeLibrary.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/layouts/LayOut.h"
#include "document/layouts/LayOutList.h"
#include "platform/com/Variant.h"
#include "tests/support/LateBoundClient.h"
#include "typelib/generated/layouts.h"

namespace {

// Checks that a client with nothing but an IDispatch pointer can use a layout and a layout list
// through member names. Each test makes an object, gets its dispatch face, calls members by name
// and compares the answers with the C++ object behind it. The type information is loaded before
// each test and released after it, so faces have to be used and released inside the test body.
// Results come back in VARIANTs, whose references the tests must clear or hold on to themselves.
class LayOutDispatch : public ::testing::Test {
 protected:
  // A failed ASSERT here makes GoogleTest skip the test body, so no test looks up a name without
  // type information.
  void SetUp() override { ASSERT_TRUE(KxLoadTypeInfos(9)); }
  void TearDown() override { KxReleaseTypeInfos(); }
};

using quarn::test::IdOf;
using quarn::test::InvokeByNameRaw;

// QueryInterface hands out a counted reference, so the caller owns the returned pointer and has to
// Release it.
IDispatch* DispatchOf(CKxObject& object) {
  IDispatch* dispatch = nullptr;
  EXPECT_EQ(object.ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
  return dispatch;
}

// Late-bound clients may store these numbers instead of names, so changing an id breaks them even
// when the name still resolves.
TEST_F(LayOutDispatch, DispatchIdsClientsRelyOn) {
  auto layout = KxMakeObject<CKxLayOut>();
  IDispatch* face = DispatchOf(*layout);
  const struct {
    const char16_t* name;
    DISPID id;
  } cases[] = {{u"Name", 0x11},         {u"ViewCenter", 0x12},  {u"ActiveViewPort", 0xfa0}, {u"TransPoint", 0xffd},
               {u"TransEntity", 0xffe}, {u"Elevation", 0x13e8}, {u"Handle", 0x36},          {u"objectptr", 0x1388}};
  for (const auto& c : cases) EXPECT_EQ(IdOf(*face, c.name), c.id) << CString(c.name).ToUtf8();
  face->Release();
}

TEST_F(LayOutDispatch, ScriptingClientNamesAndTransformsAPoint) {
  auto layout = KxMakeObject<CKxLayOut>();
  IDispatch* face = DispatchOf(*layout);

  VARIANT name;
  VariantInit(&name);
  name.vt = VT_BSTR;
  name.bstrVal = SysAllocString(u"Sheet 1");
  ASSERT_EQ(InvokeByNameRaw(*face, u"Name", DISPATCH_PROPERTYPUT, {name}, nullptr), S_OK);
  VariantClear(&name);
  EXPECT_EQ(layout->GetName(), CString(u"Sheet 1"));

  VARIANT type;
  VariantInit(&type);
  ASSERT_EQ(InvokeByNameRaw(*face, u"Type", DISPATCH_PROPERTYGET, {}, &type), S_OK);
  EXPECT_EQ(CString(type.bstrVal), CString(u"KXLAYOUT"));
  VariantClear(&type);

  VARIANT entities;
  VariantInit(&entities);
  ASSERT_EQ(InvokeByNameRaw(*face, u"Entities", DISPATCH_PROPERTYGET, {}, &entities), S_OK);
  ASSERT_EQ(entities.vt, VT_DISPATCH);
  EXPECT_NE(entities.pdispVal, nullptr);  // the entity list as kxEntities
  VariantClear(&entities);

  // TransPoint(point by reference, from 0, to 1) with the UCS moved to (5, 0, 0).
  layout->SetUcs({{5, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  VARIANT point;
  VariantInit(&point);
  PointToVariant(point, {6, 1, 0});
  // The array is filled last parameter first: args[2] is the point, args[1] the source frame,
  // args[0] the target frame. The call then lists them from args[2] down, which is the declared
  // order.
  VARIANT args[3];
  for (VARIANT& v : args) VariantInit(&v);
  // By reference, because TransPoint writes its result back into the caller's variant.
  args[2].vt = VT_BYREF | VT_VARIANT;
  args[2].pvarVal = &point;
  args[1].vt = VT_I4;
  args[1].lVal = 0;
  args[0].vt = VT_I4;
  args[0].lVal = 1;
  ASSERT_EQ(InvokeByNameRaw(*face, u"TransPoint", DISPATCH_METHOD, {args[2], args[1], args[0]}), S_OK);
  KxPoint3d out;
  ASSERT_TRUE(VariantToPoint(point, out));
  // The UCS keeps the world directions and only moves its origin, so x is 6 - 5 = 1 and y stays 1.
  EXPECT_DOUBLE_EQ(out.x, 1.0);
  EXPECT_DOUBLE_EQ(out.y, 1.0);
  VariantClear(&point);
  face->Release();
}

TEST_F(LayOutDispatch, LayoutListAddsFindsAndCounts) {
  auto list = KxMakeObject<CKxLayOutList>();
  IDispatch* face = DispatchOf(*list);
  VARIANT name;
  VariantInit(&name);
  name.vt = VT_BSTR;
  name.bstrVal = SysAllocString(u"Paper");
  VARIANT result;
  VariantInit(&result);
  ASSERT_EQ(InvokeByNameRaw(*face, u"Add", DISPATCH_METHOD, {name}, &result), S_OK);
  ASSERT_EQ(result.vt, VT_DISPATCH);
  ASSERT_NE(result.pdispVal, nullptr);
  IDispatch* added = result.pdispVal;
  // VariantClear on the next line releases the reference held by the result. This extra one keeps
  // the pointer usable until the Release at the end of the test.
  added->AddRef();
  VariantClear(&result);

  ASSERT_EQ(InvokeByNameRaw(*face, u"FindName", DISPATCH_METHOD, {name}, &result), S_OK);
  EXPECT_EQ(result.pdispVal, added);
  VariantClear(&result);
  VariantClear(&name);

  ASSERT_EQ(InvokeByNameRaw(*face, u"Count", DISPATCH_PROPERTYGET, {}, &result), S_OK);
  EXPECT_EQ(result.lVal, 1);

  // The client's interface pointer resolves back to the list's member.
  VARIANT item;
  VariantInit(&item);
  item.vt = VT_DISPATCH;
  item.pdispVal = added;
  VariantInit(&result);
  ASSERT_EQ(InvokeByNameRaw(*face, u"RemoveItem", DISPATCH_METHOD, {item}, &result), S_OK);
  // The flag arrives as 1, not as VARIANT_TRUE, which is -1. A comparison with VARIANT_TRUE would
  // fail here.
  EXPECT_EQ(result.boolVal, 1);
  EXPECT_EQ(list->GetCount(), 0);
  added->Release();
  face->Release();
}

// Deleted put is Erase, as for every primary object: a layout of a list is
// erased there, a free one stays as it is (an erased free layout would keep
// itself alive for good); zero brings an erased layout back.
TEST_F(LayOutDispatch, DeletedPutErasesAsEraseDoes) {
  auto list = KxMakeObject<CKxLayOutList>();
  CKxLayOut* member = list->Add(CString(u"Sheet"));
  ASSERT_NE(member, nullptr);
  kxLayout* face = member->GetLayoutInterface();
  // -1 is VARIANT_TRUE. The member pointer is still used after this call, since an erased layout
  // remains an object that the put of 0 can bring back.
  ASSERT_EQ(face->put_Deleted(-1), S_OK);
  EXPECT_TRUE(member->IsDeleted());
  EXPECT_EQ(list->GetCount(), 0);
  ASSERT_EQ(face->put_Deleted(0), S_OK);
  EXPECT_FALSE(member->IsDeleted());
  EXPECT_EQ(list->GetCount(), 1);

  auto free = KxMakeObject<CKxLayOut>();
  // The put answers S_OK although nothing is erased, so a client can't tell the two cases apart by
  // the return code.
  ASSERT_EQ(free->GetLayoutInterface()->put_Deleted(-1), S_OK);
  EXPECT_FALSE(free->IsDeleted()) << "in no list: the client's reference stays valid";
}

}  // namespace
