// Extended properties driven by name only, as a scripting client drives them:
// names from GetIDsOfNames, values and objects through Invoke.

#include <gtest/gtest.h>

#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/object/ObjectRef.h"
#include "core/xproperty/XProperty.h"
#include "core/xproperty/XPropertyList.h"
#include "platform/com/SafeArray.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::GetByName;
using quarn::test::IdOf;
using quarn::test::InvokeByName;

// Gives each test a new list and its scripting interface. Members are initialised before SetUp
// runs, so the interface exists before the type infos are loaded here; it looks them up when
// called, as the last test shows by releasing and reloading them.
class XPropertyDispatch : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(KxLoadTypeInfos(9)); }

  KxObjectRef<CKxXPropertyList> list = KxMakeObject<CKxXPropertyList>();
  IDispatch* properties = list->GetXPropertiesInterface();
};

TEST_F(XPropertyDispatch, AddAPropertyAndReadItsValueBackByName) {
  CVariant added;
  // The name is given in lower case on purpose, and the SHORT 7 must come back as the double 7.0
  // because the property type decides how the value is stored.
  ASSERT_EQ(InvokeByName(properties, u"addxproperty", DISPATCH_METHOD,
                         {CVariant(u"Width"), CVariant(LONG{XD_REAL}), CVariant(SHORT{7})}, added.out()),
            S_OK);
  ASSERT_EQ(added.vt(), VT_DISPATCH);
  ASSERT_NE(added.get().pdispVal, nullptr);
  EXPECT_EQ(GetByName(properties, u"COUNT").get().lVal, 1);

  const CVariant value = GetByName(added.get().pdispVal, u"value");
  ASSERT_EQ(value.vt(), VT_R8);
  EXPECT_EQ(value.get().dblVal, 7.0);
  const CVariant type = GetByName(added.get().pdispVal, u"Type");
  ASSERT_EQ(type.vt(), VT_I4);
  EXPECT_EQ(type.get().lVal, XD_REAL);

  // The same member found again by its name and by its index.
  const CVariant found = GetByName(properties, u"FindName", {CVariant(u"WIDTH")});
  ASSERT_EQ(found.vt(), VT_DISPATCH);
  // Compares the objects behind the two interfaces, so the check does not depend on which
  // interface pointer each call returned.
  EXPECT_EQ(CKxXProperty::FromInterface(found.get().pdispVal), CKxXProperty::FromInterface(added.get().pdispVal));
  const CVariant item = GetByName(properties, u"item", {CVariant(LONG{0})});
  ASSERT_EQ(item.vt(), VT_DISPATCH);
  EXPECT_EQ(GetByName(item.get().pdispVal, u"name").get().bstrVal, std::u16string_view(u"Width"));
}

TEST_F(XPropertyDispatch, AValueThatDoesNotConvertAddsNothing) {
  CVariant added;
  // 3.5 is no integer, yet the call returns S_OK with a null object. A client has to test the
  // returned object, not the HRESULT.
  ASSERT_EQ(InvokeByName(properties, u"AddXProperty", DISPATCH_METHOD,
                         {CVariant(u"I"), CVariant(LONG{XD_INT}), CVariant(3.5)}, added.out()),
            S_OK);
  ASSERT_EQ(added.vt(), VT_DISPATCH);
  EXPECT_EQ(added.get().pdispVal, nullptr);
  EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(XPropertyDispatch, TypeNameAndValueOfAFreePropertyByName) {
  const KxObjectRef<CKxXProperty> property = KxMakeObject<CKxXProperty>();
  IDispatch* face = property->GetXPropertyInterface();
  ASSERT_EQ(InvokeByName(face, u"Name", DISPATCH_PROPERTYPUT, {CVariant(u"Corner")}), S_OK);
  ASSERT_EQ(InvokeByName(face, u"type", DISPATCH_PROPERTYPUT, {CVariant(LONG{XD_WORLDPOS})}), S_OK);
  // No value was put: setting the type alone already gives the property a point of three doubles.
  const CVariant point = GetByName(face, u"Value");
  ASSERT_EQ(point.vt(), VT_ARRAY | VT_R8);
  LONG upper = -1;
  SafeArrayGetUBound(point.get().parray, 1, &upper);
  EXPECT_EQ(upper, 2);
  EXPECT_EQ(property->GetName(), "Corner");

  // Appended by name, then removed by name: the list takes the module's own object.
  CVariant appended;
  ASSERT_EQ(InvokeByName(properties, u"AddItem", DISPATCH_METHOD, {CVariant(face)}, appended.out()), S_OK);
  EXPECT_EQ(appended.get().boolVal, 0) << "AddItem answers false even on success";
  // Since the answer above says nothing about success, the count is what proves the item was
  // added.
  EXPECT_EQ(list->GetCount(), 1);
  CVariant removed;
  ASSERT_EQ(InvokeByName(properties, u"removeitem", DISPATCH_METHOD, {CVariant(face)}, removed.out()), S_OK);
  // The answer is 1, not the -1 of VARIANT_TRUE, so it must be tested for nonzero.
  EXPECT_EQ(removed.get().boolVal, 1);
  EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(XPropertyDispatch, FilteredListsAndTheBuiltInDispatchAnswerByNameToo) {
  list->SetInt("A", 1);
  // "a" does not overwrite "A": both stay in the list, which then counts three, while the filter
  // below ignores case and finds the two.
  list->SetReal("a", 2.0);
  list->SetInt("B", 3);
  const CVariant filtered = GetByName(properties, u"GetFilterData", {CVariant(u"a")});
  ASSERT_EQ(filtered.vt(), VT_DISPATCH);
  EXPECT_EQ(GetByName(filtered.get().pdispVal, u"Count").get().lVal, 2);

  // Lists and the undo road hand objects around by their built-in IDispatch.
  EXPECT_EQ(GetByName(list->GetIDispatch(FALSE), u"count").get().lVal, 3);
}

TEST_F(XPropertyDispatch, WithoutTheCacheTheInterfacesAnswerItsError) {
  const KxObjectRef<CKxXProperty> property = KxMakeObject<CKxXProperty>();
  // Released after both objects exist, so the loop checks live interfaces that have lost their
  // type information.
  KxReleaseTypeInfos();
  for (IDispatch* face : {properties, static_cast<IDispatch*>(property->GetXPropertyInterface())}) {
    UINT count = 0;
    EXPECT_EQ(face->GetTypeInfoCount(&count), S_OK);
    // The count is answered without the cache: the interface still claims one type info even when
    // it cannot deliver it.
    EXPECT_EQ(count, 1u);
    ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
    EXPECT_EQ(face->GetTypeInfo(0, 0, &info), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(info, nullptr);
    // The index is checked before the cache, so a bad index gives its own error even now.
    EXPECT_EQ(face->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"Count")};
    DISPID id = 0;
    EXPECT_EQ(face->GetIDsOfNames(IID_NULL, names, 1, 0, &id), TYPE_E_LIBNOTREGISTERED);
  }
  // Loads the cache again and shows that the interface made earlier recovers without being made
  // anew.
  ASSERT_TRUE(KxLoadTypeInfos(9));
  ITypeInfo* info = nullptr;
  ASSERT_EQ(properties->GetTypeInfo(0, 0, &info), S_OK);
  EXPECT_EQ(info, KxGetCachedTypeInfo(IID_kxXProperties));
  // GetTypeInfo added a reference for the caller, who must give it back; the cache keeps its own.
  info->Release();
}

}  // namespace
