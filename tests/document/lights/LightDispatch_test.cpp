// kxLights and kxLight as late-bound clients see them: every member called by
// name through the module's type information, on a document's own lights.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/automation/TypeLibrary.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "core/variant/VariantPoints.h"
#include "document/DataBase.h"
#include "platform/com/Bstr.h"
#include "platform/com/EnumVariant.h"
#include "platform/com/HResult.h"
#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"
#include "tests/support/LateBoundClient.h"

namespace {

using quarn::test::IdOf;

// Turns member names into text that the failure messages can print.
std::string Utf8(const char16_t* text) { return CString(text).ToUtf8(); }

// Unlike a bare VARIANT, the returned CVariant looks after its array, so callers clear nothing.
CVariant Doubles(std::vector<double> values) {
  CVariant v;
  DoublesToVariant(*v.ptr(), values.data(), values.size(), VT_R8);
  return v;
}

// An array of VARIANTs holding doubles, as script languages build them.
CVariant VariantDoubles(const std::vector<double>& values) {
  // The array starts at index 0 and its elements are whole VARIANTs, so a setter has to convert
  // each one instead of reading plain doubles.
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(values.size()));
  for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i) {
    CVariant element(values[static_cast<std::size_t>(i)]);
    // SafeArrayPutElement stores a copy, so the local element may go at the end of each turn.
    SafeArrayPutElement(array, &i, element.ptr());
  }
  // The array is not destroyed here, since it leaves the function inside the returned variant.
  return CVariant::AttachArray(array, VT_VARIANT);
}

// The value of a scalar result, comparable across the types the members use.
std::string ValueText(const CVariant& value) {
  // The type is part of the text, so a short 1 gives "short 1" and a double 1 gives "double
  // 1.000000", and the two never compare equal.
  switch (value.vt()) {
    case VT_I2:
      return "short " + std::to_string(value.get().iVal);
    case VT_R8:
      return "double " + std::to_string(value.get().dblVal);
    case VT_BSTR:
      // The length comes from the BSTR itself and not from the first null, so characters behind an
      // embedded null would show up as a difference.
      return "text " + CString(std::u16string_view(value.get().bstrVal, SysStringLen(value.get().bstrVal))).ToUtf8();
    default:
      // Only the type is compared for anything else. A case with another type needs its own branch
      // above, or two different values would look equal.
      return "type " + std::to_string(value.vt());
  }
}

class LightDispatch : public ::testing::Test {
 public:
  // The document member is built before this body runs, so the type information is loaded after
  // the document exists but before any member is called by name.
  LightDispatch() { EXPECT_TRUE(KxLoadTypeInfos(9)); }
  // This body runs before the members are destroyed, so the document outlives the type information
  // by a moment.
  ~LightDispatch() override { KxReleaseTypeInfos(); }

  CKxLights& Lights() const { return CKxLights::Of(*document); }

  // The collection's late-bound face, as a client asks for it.
  IDispatch* Collection() const {
    // The query adds a reference that is given back at once, so the pointer is borrowed: callers
    // must not release it or use it after the document is gone.
    IDispatch* face = nullptr;
    EXPECT_EQ(S_OK, Lights().ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&face)));
    face->Release();  // the document holds the collection
    return face;
  }

  // A light's IDispatch; the collection keeps the light.
  static IDispatch* Face(CKxLight* light) {
    // Borrowed in the same way. For a light that is in no collection, the test's own reference has
    // to keep it alive while the face is in use.
    IDispatch* face = nullptr;
    EXPECT_EQ(S_OK, light->ExternalQueryInterface(IID_IDispatch, reinterpret_cast<void**>(&face)));
    face->Release();
    return face;
  }

  CKxLight* Add(const char16_t* name) const {
    CString text(name);
    return Lights().AddLight(text);
  }

  // Calls a member by name with the arguments in their written order.
  static HRESULT Call(IDispatch& object, const char16_t* name, WORD flags, const std::vector<const CVariant*>& args,
                      CVariant* result = nullptr) {
    // The views are flat copies of the callers' VARIANTs and own nothing. The CVariants must
    // outlive the call, and the copies must not be cleared, or strings and arrays would be freed
    // twice.
    std::vector<VARIANT> views;
    for (const CVariant* arg : args) views.push_back(arg->get());
    // Without a result variant the member gets a null result pointer, as from a client that
    // ignores the answer.
    return quarn::test::InvokeByNameRaw(object, name, flags, views, result ? result->out() : nullptr);
  }
  static HRESULT Get(IDispatch& object, const char16_t* name, CVariant& result,
                     const std::vector<const CVariant*>& args = {}) {
    // The arguments are for properties with an index, such as Item; plain properties leave them
    // empty.
    return Call(object, name, DISPATCH_PROPERTYGET, args, &result);
  }
  static HRESULT Put(IDispatch& object, const char16_t* name, const CVariant& value) {
    // Callers often pass a temporary. It lives until the end of the full expression, so its
    // address stays good for the whole call.
    return Call(object, name, DISPATCH_PROPERTYPUT, {&value});
  }
  static HRESULT Method(IDispatch& object, const char16_t* name, const std::vector<const CVariant*>& args,
                        CVariant* result = nullptr) {
    return Call(object, name, DISPATCH_METHOD, args, result);
  }

  // The light a result names, or null; it must be the light's kxLight face.
  static CKxLight* LightOf(const CVariant& result) {
    EXPECT_EQ(VT_DISPATCH, result.vt());
    // EXPECT_EQ does not stop the function, so the type is tested again before pdispVal is read. A
    // VT_DISPATCH holding null is a proper answer for "no light" and gives null without a failure.
    if (result.vt() != VT_DISPATCH || !result.get().pdispVal) return nullptr;
    auto* light = dynamic_cast<CKxLight*>(FromDispatch(result.get().pdispVal));
    if (light) {
      // The pointer itself is compared, because a light can also be reached through its built-in
      // IDispatch, which leads to the same object but is not the face clients should get.
      EXPECT_EQ(static_cast<IDispatch*>(&light->Interface()), result.get().pdispVal);
    }
    return light;
  }

  // The raw number is returned and the tests compare it with 1. The usual VARIANT_TRUE is -1 and
  // would not match.
  static VARIANT_BOOL BoolOf(const CVariant& result) {
    EXPECT_EQ(VT_BOOL, result.vt());
    return result.get().boolVal;
  }

  // Joins the names from first to last without a separator, so short names keep the expected
  // strings readable. The default light is not among the items and never shows up.
  std::string Order() const {
    std::string names;
    for (int i = 0; i < Lights().GetCount(); ++i) names += Lights().GetItem(i)->GetName().ToUtf8();
    return names;
  }

  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
};

// Every interface a part supports must come back as one and the same pointer, which also keeps the
// COM rule that an object has a single IUnknown identity. Each object refuses the other's
// interface.
TEST_F(LightDispatch, BothObjectsAnswerTheirDualInterfaces) {
  CKxLight* light = Add(u"A");
  struct Case {
    const char* what;
    CCmdTarget* object;
    const IID* iid;
    void* expected;  // null: refused
  };
  // The cast to the interface type comes before the one to void*, so that the address is that of
  // the interface part and not of the whole object.
  void* const lightPart = static_cast<kxLight*>(&light->Interface());
  void* const collectionPart = static_cast<kxLights*>(&Lights().Interface());
  const Case cases[] = {
      {"light IUnknown", light, &IID_IUnknown, lightPart},
      {"light IDispatch", light, &IID_IDispatch, lightPart},
      {"light kxObject", light, &IID_kxObject, lightPart},
      {"light kxLight", light, &IID_kxLight, lightPart},
      {"light kxLights", light, &IID_kxLights, nullptr},
      {"light kxPrimary", light, &IID_kxPrimary, nullptr},
      {"collection IUnknown", &Lights(), &IID_IUnknown, collectionPart},
      {"collection IDispatch", &Lights(), &IID_IDispatch, collectionPart},
      {"collection kxObject", &Lights(), &IID_kxObject, collectionPart},
      {"collection kxLights", &Lights(), &IID_kxLights, collectionPart},
      {"collection kxLight", &Lights(), &IID_kxLight, nullptr},
  };
  for (const Case& c : cases) {
    void* answer = nullptr;
    // A refused query must also write null to the answer, which the next check covers for the null
    // rows.
    EXPECT_EQ(c.expected ? S_OK : E_NOINTERFACE, c.object->ExternalQueryInterface(*c.iid, &answer)) << c.what;
    EXPECT_EQ(c.expected, answer) << c.what;
    // Each successful query added a reference, which has to be given back here.
    if (answer) static_cast<IUnknown*>(answer)->Release();
  }
  // The built-in IDispatch leads to the same parts.
  void* viaBuiltIn = nullptr;
  ASSERT_EQ(S_OK, light->GetIDispatch(FALSE)->QueryInterface(IID_kxLight, &viaBuiltIn));
  EXPECT_EQ(lightPart, viaBuiltIn);
  static_cast<IUnknown*>(viaBuiltIn)->Release();

  // Each part describes itself by its own interface, and only by index 0.
  for (IDispatch* face : {Face(light), Collection()}) {
    UINT count = 0;
    EXPECT_EQ(S_OK, face->GetTypeInfoCount(&count));
    EXPECT_EQ(1u, count);
    // The pointer starts with a value that is not null, so the null check below proves that the
    // failed call cleared it.
    ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
    EXPECT_EQ(DISP_E_BADINDEX, face->GetTypeInfo(1, 0, &info));
    EXPECT_EQ(nullptr, info);
    ASSERT_EQ(S_OK, face->GetTypeInfo(0, 0, &info));
    info->Release();
  }
}

// objectptr carries the object's address as a 64-bit integer. Both ways back, from that number and
// from the dispatch pointer, must end at the same object.
TEST_F(LightDispatch, ObjectptrLeadsBackToTheObject) {
  CKxLight* light = Add(u"A");
  const std::pair<IDispatch*, CKxObject*> cases[] = {{Face(light), light}, {Collection(), &Lights()}};
  for (const auto& [face, object] : cases) {
    CVariant result;
    ASSERT_EQ(S_OK, Get(*face, u"objectptr", result));
    EXPECT_EQ(CKxObject::FromObjectPtr(result.get().llVal), object);
    EXPECT_EQ(object, FromDispatch(face));
  }
}

TEST_F(LightDispatch, ANewDocumentHasOnlyTheDefaultLightWithItsDefaults) {
  IDispatch* lights = Collection();
  CVariant result;
  ASSERT_EQ(S_OK, Get(*lights, u"Count", result));
  EXPECT_EQ(VT_I4, result.vt());
  // The default light is kept apart from the list, so Count is 0 although Default returns a light.
  EXPECT_EQ(0, result.get().lVal);
  ASSERT_EQ(S_OK, Get(*lights, u"Default", result));
  CKxLight* light = LightOf(result);
  ASSERT_EQ(&Lights().GetDefaultLight(), light);
  IDispatch* face = Face(light);

  ASSERT_EQ(S_OK, Get(*face, u"Name", result));
  EXPECT_EQ(CString(u"DEFAULT"), CString(result.get().bstrVal));
  ASSERT_EQ(S_OK, Get(*face, u"EnableLight", result));
  EXPECT_EQ(VT_I2, result.vt());
  EXPECT_EQ(1, result.get().iVal);

  struct ArrayCase {
    const char16_t* member;
    std::vector<double> expected;
  };
  const ArrayCase arrays[] = {
      {u"Position", {0, 0, 1, 1}}, {u"Ambient", {0.4, 0.4, 0.4, 1}}, {u"Diffuse", {0.3, 0.3, 0.3, 1}},
      {u"Specular", {1, 1, 1, 1}}, {u"Spotdirection", {0, 0, -1}},
  };
  for (const ArrayCase& c : arrays) {
    ASSERT_EQ(S_OK, Get(*face, c.member, result)) << Utf8(c.member);
    EXPECT_EQ(VT_ARRAY | VT_R8, result.vt()) << Utf8(c.member);
    // The buffer takes its size from the expected values, so one loop serves both the members with
    // four numbers and Spotdirection with three.
    std::vector<double> values(c.expected.size());
    ASSERT_TRUE(VariantToDoubles(result.get(), static_cast<int>(values.size()), values.data())) << Utf8(c.member);
    // The comparison is exact, so the numbers must stay doubles all the way: 0.4 taken through a
    // float would come back as about 0.400000006.
    EXPECT_EQ(c.expected, values) << Utf8(c.member);
  }
  const std::pair<const char16_t*, double> scalars[] = {{u"Spotexponent", 0}, {u"Spotcutoff", 180}};
  for (const auto& [member, expected] : scalars) {
    ASSERT_EQ(S_OK, Get(*face, member, result));
    EXPECT_EQ(VT_R8, result.vt());
    EXPECT_EQ(expected, result.get().dblVal) << Utf8(member);
  }
}

// A value that does not fit is dropped without an error: the put still answers S_OK and the
// property keeps its default. Three or five numbers do not change Position, and a text such as
// "0,0,0,0" is not parsed.
TEST_F(LightDispatch, ArrayPropertiesTakeExactlyTheirCountOfNumbers) {
  struct Case {
    const char16_t* member;
    CVariant put;
    std::vector<double> expected;
  };
  // These are the defaults of a new light, expected wherever the put is ignored.
  const std::vector<double> position{0, 0, 1, 1};
  const std::vector<double> target{0, 0, -1};
  Case cases[] = {
      {u"Position", Doubles({5, 6, 7, 0}), {5, 6, 7, 0}},
      {u"Position", Doubles({5, 6, 7}), position},
      {u"Position", Doubles({5, 6, 7, 0, 1}), position},
      {u"Position", CVariant(2.0), position},
      {u"Ambient", VariantDoubles({0.1, 0.2, 0.3, 0.5}), {0.1, 0.2, 0.3, 0.5}},
      {u"Diffuse", Doubles({0.5, 0.5, 0.5, 1}), {0.5, 0.5, 0.5, 1}},
      {u"Specular", CVariant(u"0,0,0,0"), {1, 1, 1, 1}},
      {u"Spotdirection", Doubles({1, 2, 3}), {1, 2, 3}},
      {u"Spotdirection", Doubles({1, 2, 3, 4}), target},
      {u"Spotdirection", VariantDoubles({4, 5, 6}), {4, 5, 6}},
  };
  for (Case& c : cases) {
    // A new light for each case makes an ignored put visible, because the default must still be
    // there. The light belongs to no collection, and this reference alone keeps it alive.
    auto light = KxMakeObject<CKxLight>();
    IDispatch* face = Face(light.get());
    EXPECT_EQ(S_OK, Put(*face, c.member, c.put)) << Utf8(c.member);
    CVariant result;
    ASSERT_EQ(S_OK, Get(*face, c.member, result));
    std::vector<double> values(c.expected.size());
    ASSERT_TRUE(VariantToDoubles(result.get(), static_cast<int>(values.size()), values.data())) << Utf8(c.member);
    EXPECT_EQ(c.expected, values) << Utf8(c.member);
  }
}

// Numbers are converted to the property's type first, so a long 3 is stored as the double 3.0.
// EnableLight keeps only 0 or 1: -1, 7 and true all read back as 1.
TEST_F(LightDispatch, ScalarPropertiesStoreWhatTheyAreGiven) {
  struct Case {
    const char16_t* member;
    CVariant put;
    CVariant expected;
  };
  // Name keeps at most 31 characters, so the 36 given here lose their last five, and it ends at
  // the first null, so "AB", null, "CD" is stored as "AB". Letter case is kept, unlike in the
  // collection's Add.
  Case cases[] = {
      {u"EnableLight", CVariant(SHORT{0}), CVariant(SHORT{0})},
      {u"EnableLight", CVariant(SHORT{-1}), CVariant(SHORT{1})},
      {u"EnableLight", CVariant(LONG{7}), CVariant(SHORT{1})},
      {u"EnableLight", CVariant(true), CVariant(SHORT{1})},
      {u"Spotexponent", CVariant(12.5), CVariant(12.5)},
      {u"Spotexponent", CVariant(LONG{3}), CVariant(3.0)},
      {u"Spotcutoff", CVariant(45.0), CVariant(45.0)},
      {u"Name", CVariant(u"lamp"), CVariant(u"lamp")},
      {u"Name", CVariant(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), CVariant(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ01234")},
      {u"Name", CVariant(std::u16string_view(u"AB\0CD", 5)), CVariant(u"AB")},
  };
  for (Case& c : cases) {
    auto light = KxMakeObject<CKxLight>();
    IDispatch* face = Face(light.get());
    EXPECT_EQ(S_OK, Put(*face, c.member, c.put)) << Utf8(c.member);
    CVariant result;
    ASSERT_EQ(S_OK, Get(*face, c.member, result));
    // Comparing the texts checks the result's type together with its value.
    EXPECT_EQ(ValueText(c.expected), ValueText(result)) << Utf8(c.member);
  }
}

TEST_F(LightDispatch, SettersLeaveTheDrawingUnmodified) {
  CKxLight* light = Add(u"A");
  // The flag is cleared after the light is added, so only the setters below can be what sets it.
  document->SetModifiedFlag(FALSE);
  IDispatch* face = Face(light);
  EXPECT_EQ(S_OK, Put(*face, u"Name", CVariant(u"B")));
  EXPECT_EQ(S_OK, Put(*face, u"Position", Doubles({1, 2, 3, 1})));
  EXPECT_EQ(S_OK, Put(*face, u"Spotcutoff", CVariant(10.0)));
  EXPECT_FALSE(document->IsModified());
}

TEST_F(LightDispatch, AddFindNameAndItemByName) {
  IDispatch* lights = Collection();
  CVariant result;
  const CVariant lowerCase(u"spot");
  ASSERT_EQ(S_OK, Method(*lights, u"Add", {&lowerCase}, &result));
  CKxLight* spot = LightOf(result);
  ASSERT_NE(nullptr, spot);
  // Add stores the name in capitals, and the lookups below ignore case.
  EXPECT_EQ(CString(u"SPOT"), spot->GetName());
  EXPECT_EQ(document.get(), spot->GetDocument());

  struct Case {
    const char16_t* member;
    WORD flags;
    CVariant argument;
    CKxLight* expected;
  };
  // Adding a name that is taken returns the light that has it, and this holds for the default
  // light too. An unknown name or an index outside the list gives a null light and no error.
  Case cases[] = {
      {u"Add", DISPATCH_METHOD, CVariant(u"Spot"), spot},
      {u"Add", DISPATCH_METHOD, CVariant(u"default"), &Lights().GetDefaultLight()},
      {u"FindName", DISPATCH_METHOD, CVariant(u"sPoT"), spot},
      {u"FindName", DISPATCH_METHOD, CVariant(u"Default"), &Lights().GetDefaultLight()},
      {u"FindName", DISPATCH_METHOD, CVariant(u"LAMP"), nullptr},
      {u"Item", DISPATCH_PROPERTYGET, CVariant(LONG{0}), spot},
      {u"Item", DISPATCH_PROPERTYGET, CVariant(SHORT{0}), spot},
      {u"Item", DISPATCH_PROPERTYGET, CVariant(LONG{1}), nullptr},
      {u"Item", DISPATCH_PROPERTYGET, CVariant(LONG{-1}), nullptr},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(S_OK, Call(*lights, c.member, c.flags, {&c.argument}, &result)) << Utf8(c.member);
    // LightOf also checks the variant's type, so even a null answer has to be a VT_DISPATCH.
    EXPECT_EQ(c.expected, LightOf(result)) << Utf8(c.member);
  }
  ASSERT_EQ(S_OK, Get(*lights, u"Count", result));
  // Still one light: the repeated Add calls made no new one.
  EXPECT_EQ(1, result.get().lVal);
}

// Only a ToBack of 1 moves a light to the start of the list; other values move it to the end. The
// steps run on one list: ABC becomes BCA when A goes to the end, then CBA when C goes to the
// start.
TEST_F(LightDispatch, ChangeOrderMovesToEitherEnd) {
  CKxLight* a = Add(u"A");
  Add(u"B");
  CKxLight* c = Add(u"C");
  IDispatch* lights = Collection();
  struct Step {
    IDispatch* light;
    SHORT toBack;
    const char* order;
  };
  const Step steps[] = {
      {Face(a), 0, "BCA"}, {Face(c), 1, "CBA"},
      {Face(c), 1, "CBA"}, {Face(&Lights().GetDefaultLight()), 1, "CBA"},  // not in the list
      {Face(a), 2, "CBA"},                                                 // anything but 1 is the end
  };
  for (const Step& step : steps) {
    const CVariant light(step.light);
    const CVariant toBack(step.toBack);
    EXPECT_EQ(S_OK, Method(*lights, u"ChangeOrder", {&light, &toBack}));
    // The order is checked after every step, since each step starts from the order the last one
    // left.
    EXPECT_EQ(step.order, Order());
  }
}

TEST_F(LightDispatch, AddItemTakesAFreeLightOfANewName) {
  Add(u"A");
  IDispatch* lights = Collection();
  // A light made with new starts with one reference that belongs to the test, and it must be
  // released at the end whether or not the collection takes the light.
  CKxLight* lamp = new CKxLight;
  lamp->SetName(CString(u"LAMP"));
  CKxLight* twin = new CKxLight;
  // The name differs from the listed "A" only in case, which is enough for it to count as taken.
  twin->SetName(CString(u"a"));

  struct Case {
    const char* what;
    IDispatch* light;
    VARIANT_BOOL added;
  };
  // The rows depend on their order: "already in the list" holds only because the first row added
  // the lamp. A null object is answered with 0 and not with an error.
  const Case cases[] = {
      {"new name", Face(lamp), 1},   {"already in the list", Face(lamp), 0},
      {"taken name", Face(twin), 0}, {"the default light", Face(&Lights().GetDefaultLight()), 0},
      {"nothing", nullptr, 0},
  };
  CVariant result;
  for (const Case& c : cases) {
    const CVariant light(c.light);
    ASSERT_EQ(S_OK, Method(*lights, u"AddItem", {&light}, &result)) << c.what;
    EXPECT_EQ(c.added, BoolOf(result)) << c.what;
  }
  EXPECT_EQ(document.get(), lamp->GetDocument());
  // A refused light is left untouched and gets no document.
  EXPECT_EQ(nullptr, twin->GetDocument());
  // A count of 1 after the release shows that the collection took a reference of its own and that
  // no other one was left behind.
  EXPECT_EQ(1u, lamp->ExternalRelease());  // the creator's; the collection's stays
  twin->ExternalRelease();
  // The names run together here: A, then LAMP.
  EXPECT_EQ("ALAMP", Order());
}

TEST_F(LightDispatch, RemoveItemSelectsByIndexNameOrObject) {
  struct Case {
    const char* what;
    // A function and not a ready value, because the lights are made anew for each case and an
    // object to remove exists only then.
    CVariant (*item)(LightDispatch&);
    VARIANT_BOOL removed;
    const char* left;
  };
  // Only short and long count as an index, so the double 1.0 removes nothing although it is a
  // whole number. Names match in any case, and the default light cannot be removed by name or by
  // object.
  const Case cases[] = {
      {"short index", [](LightDispatch&) { return CVariant(SHORT{1}); }, 1, "AC"},
      {"long index", [](LightDispatch&) { return CVariant(LONG{0}); }, 1, "BC"},
      {"index past the end", [](LightDispatch&) { return CVariant(LONG{3}); }, 0, "ABC"},
      {"negative index", [](LightDispatch&) { return CVariant(LONG{-1}); }, 0, "ABC"},
      {"name", [](LightDispatch&) { return CVariant(u"c"); }, 1, "AB"},
      {"unknown name", [](LightDispatch&) { return CVariant(u"LAMP"); }, 0, "ABC"},
      {"default light's name", [](LightDispatch&) { return CVariant(u"DEFAULT"); }, 0, "ABC"},
      {"object", [](LightDispatch& t) { return CVariant(Face(t.Lights().GetItem(1))); }, 1, "AC"},
      {"built-in IDispatch", [](LightDispatch& t) { return CVariant(t.Lights().GetItem(2)->GetIDispatch(FALSE)); }, 1,
       "AB"},
      {"default light", [](LightDispatch& t) { return CVariant(Face(&t.Lights().GetDefaultLight())); }, 0, "ABC"},
      {"the collection", [](LightDispatch& t) { return CVariant(t.Collection()); }, 0, "ABC"},
      {"double", [](LightDispatch&) { return CVariant(1.0); }, 0, "ABC"},
      {"empty", [](LightDispatch&) { return CVariant(); }, 0, "ABC"},
  };
  for (const Case& c : cases) {
    // Every case starts again from the list ABC, whatever the last one removed.
    Lights().RemoveAll();
    Add(u"A");
    Add(u"B");
    Add(u"C");
    // Has to come after the three adds, since some cases look up a light by its position.
    const CVariant item = c.item(*this);
    CVariant result;
    ASSERT_EQ(S_OK, Method(*Collection(), u"RemoveItem", {&item}, &result)) << c.what;
    EXPECT_EQ(c.removed, BoolOf(result)) << c.what;
    EXPECT_EQ(c.left, Order()) << c.what;
  }
}

TEST_F(LightDispatch, RemoveItemFollowsAScriptVariableByReference) {
  Add(u"A");
  Add(u"B");
  CVariant index(LONG{1});
  CVariant reference;
  // Script engines often pass a variable as a reference to a VARIANT. The fields are set by hand,
  // and the variant only points at index, which must stay alive during the call.
  reference.ptr()->vt = VT_BYREF | VT_VARIANT;
  reference.ptr()->pvarVal = index.ptr();
  CVariant result;
  ASSERT_EQ(S_OK, Method(*Collection(), u"RemoveItem", {&reference}, &result));
  EXPECT_EQ(1, BoolOf(result));
  // Index 1 was read through the reference, so B is the light that went.
  EXPECT_EQ("A", Order());
}

TEST_F(LightDispatch, NewEnumWalksTheFurtherLightsAsKxLight) {
  CKxLight* a = Add(u"A");
  CKxLight* b = Add(u"B");
  CVariant result;
  ASSERT_EQ(S_OK, Get(*Collection(), u"_NewEnum", result));
  ASSERT_EQ(VT_UNKNOWN, result.vt());
  IEnumVARIANT* walk = nullptr;
  // The property answers with a plain IUnknown, and a client has to ask it for IEnumVARIANT. That
  // query adds a reference, released after the walk.
  ASSERT_EQ(S_OK, result.get().punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&walk)));
  std::vector<CKxLight*> seen;
  CVariant item;
  ULONG fetched = 0;
  while (walk->Next(1, item.out(), &fetched) == S_OK && fetched == 1) seen.push_back(LightOf(item));
  walk->Release();
  // The default light is not visited, and the order is that of the list. The pointers stay good
  // after the walk because the collection holds the lights.
  EXPECT_EQ((std::vector<CKxLight*>{a, b}), seen);
}

TEST_F(LightDispatch, BadCallsGiveTheDispatchErrors) {
  CKxLight* light = Add(u"A");
  IDispatch* lights = Collection();
  IDispatch* face = Face(light);
  const CVariant text(u"x");
  const CVariant number(LONG{1});
  const CVariant collection(lights);
  struct Case {
    const char* what;
    IDispatch* object;
    const char16_t* member;
    WORD flags;
    std::vector<const CVariant*> args;
    HRESULT expected;
  };
  // The number of arguments is checked before their types: ChangeOrder with just the collection is
  // a bad count, although the collection is no light either. AddItem reports a wrong kind of
  // object as a type mismatch, where RemoveItem, which takes any variant, just answers 0.
  const Case cases[] = {
      {"Item without index", lights, u"Item", DISPATCH_PROPERTYGET, {}, DISP_E_BADPARAMCOUNT},
      {"Item of a text", lights, u"Item", DISPATCH_PROPERTYGET, {&text}, DISP_E_TYPEMISMATCH},
      {"Add with two names", lights, u"Add", DISPATCH_METHOD, {&text, &text}, DISP_E_BADPARAMCOUNT},
      {"AddItem of the collection", lights, u"AddItem", DISPATCH_METHOD, {&collection}, DISP_E_TYPEMISMATCH},
      {"AddItem of a number", lights, u"AddItem", DISPATCH_METHOD, {&number}, DISP_E_TYPEMISMATCH},
      {"ChangeOrder of a number", lights, u"ChangeOrder", DISPATCH_METHOD, {&number, &number}, DISP_E_TYPEMISMATCH},
      {"ChangeOrder without ToBack", lights, u"ChangeOrder", DISPATCH_METHOD, {&collection}, DISP_E_BADPARAMCOUNT},
      {"Spotexponent of a text", face, u"Spotexponent", DISPATCH_PROPERTYPUT, {&text}, DISP_E_TYPEMISMATCH},
      {"EnableLight of a text", face, u"EnableLight", DISPATCH_PROPERTYPUT, {&text}, DISP_E_TYPEMISMATCH},
  };
  for (const Case& c : cases) {
    CVariant result;
    EXPECT_EQ(c.expected, Call(*c.object, c.member, c.flags, c.args, &result)) << c.what;
  }
  // None of the failed calls changed the list; in particular, Add with two names added neither.
  EXPECT_EQ("A", Order());

  for (IDispatch* object : {lights, face}) {
    // GetIDsOfNames takes its names through pointers that are not const, hence the cast; the
    // literal is only read.
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"Brightness")};
    DISPID id = 0;
    EXPECT_EQ(DISP_E_UNKNOWNNAME, object->GetIDsOfNames(IID_NULL, names, 1, 0, &id));
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // No member has this id, so the call must fail on the id itself, whatever the flags and
    // arguments.
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND,
              object->Invoke(0x7777, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr));
    // The interface id given to Invoke is reserved and must be IID_NULL, so even the object's own
    // interface is refused here.
    EXPECT_EQ(DISP_E_UNKNOWNINTERFACE,
              object->Invoke(1, IID_kxLight, 0, DISPATCH_PROPERTYGET, &none, nullptr, nullptr, nullptr));
  }
}

}  // namespace
