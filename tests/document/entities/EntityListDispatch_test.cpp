// Scripting clients drive the entity list through kxEntities by name.

#include <gtest/gtest.h>

#include "core/automation/TypeLibrary.h"
#include "core/figure/automation/FromDispatch.h"
#include "core/object/ObjectRef.h"
#include "core/variant/PointVariants.h"
#include "document/DataBase.h"
#include "document/entities/EntityList.h"
#include "platform/com/EnumVariant.h"
#include "platform/com/Variant.h"
#include "tests/document/entities/EntityListTestSupport.h"
#include "tests/support/LateBoundClient.h"
#include "typelib/generated/entities.h"

namespace {

using quarn::test::AsFake;
using quarn::test::DoubleVariant;
using quarn::test::FakeEntity;
using quarn::test::LongVariant;
using quarn::test::ObjectVariant;

// Holds the list's IDispatch as a scripting client would, so that calls go by name through the
// type information and not straight to the C++ methods.
class EntityListDispatch : public ::testing::Test {
 protected:
  EntityListDispatch() {
    // Comes before the list is asked for its interface, since the calls by name depend on the
    // loaded type information.
    EXPECT_TRUE(KxLoadTypeInfos(9));
    list->SetDocument(document.get());
    EXPECT_EQ(list->GetEntitiesInterface()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&client)), S_OK);
  }
  // QueryInterface in the constructor took a reference, so the client is released first. The list
  // goes next, while the type information is still loaded.
  ~EntityListDispatch() override {
    client->Release();
    list.reset();
    KxReleaseTypeInfos();
  }

  DISPID IdOf(const char16_t* name) { return quarn::test::IdOf(*client, name); }
  // args in the client's order, taken over; the result for the caller to clear.
  VARIANT Call(const char16_t* name, WORD flags, std::vector<VARIANT> args = {}) {
    // Initialised first, so that the result can be cleared even when a call returns nothing.
    VARIANT result;
    VariantInit(&result);
    EXPECT_EQ(quarn::test::InvokeByNameRaw(*client, name, flags, args, &result), S_OK) << CString(name).ToUtf8();
    for (VARIANT& arg : args) VariantClear(&arg);
    return result;
  }
  static VARIANT Point(double x, double y) {
    VARIANT point;
    VariantInit(&point);
    PointToVariant(point, KxPoint3d{x, y, 0.0});
    return point;
  }
  // Declared before the document and the list, so it is set up ahead of them and destroyed after
  // them.
  quarn::test::FakeKinds kinds;
  KxObjectRef<CQUARNDataBase> document = KxMakeObject<CQUARNDataBase>();
  KxObjectRef<CKxEntityList> list = KxMakeObject<CKxEntityList>();
  IDispatch* client = nullptr;
};

TEST_F(EntityListDispatch, DispatchIdsAreTheCollectionsOwn) {
  struct Case {
    const char16_t* name;
    DISPID id;
  };
  // Clients may have these numbers bound in, so they are part of the interface. 0 is the COM
  // default member and -4 the one For Each asks for.
  for (const Case& c :
       {Case{u"Item", 0}, Case{u"_NewEnum", -4}, Case{u"Count", 1}, Case{u"EraseAll", 0x64}, Case{u"AddLine", 0x66},
        Case{u"AddDimAngular", 0x7A}, Case{u"MoveAfter", 0x13FC}, Case{u"objectptr", 0x1388}, Case{u"Start", 0x3E9}}) {
    EXPECT_EQ(IdOf(c.name), c.id) << CString(c.name).ToUtf8();
  }
  // Starts from a junk pointer to prove that a failed call resets it to null; index 0 is the one
  // valid index.
  ITypeInfo* info = reinterpret_cast<ITypeInfo*>(1);
  EXPECT_EQ(client->GetTypeInfo(1, 0, &info), DISP_E_BADINDEX);
  EXPECT_EQ(info, nullptr);
}

// (The typed adds that hand out an entity's own interface, kxLine, kxRect
// and the like, need the real kind: the entity suites drive them. The
// viewport is still handed out as kxFigure.)
TEST_F(EntityListDispatch, AddThenCountItemAndEnumerate) {
  VARIANT added = Call(u"AddViewPort", DISPATCH_METHOD, {Point(0, 0), DoubleVariant(1.0), DoubleVariant(1.0)});
  ASSERT_EQ(added.vt, VT_DISPATCH);
  FakeEntity* made = AsFake(added.pdispVal);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetOwnerList(), list.get());
  VariantClear(&added);  // the caller's reference goes; the list keeps its own
  VARIANT second = Call(u"AddViewPort", DISPATCH_METHOD, {Point(2, 2), DoubleVariant(1.0), DoubleVariant(1.0)});
  VariantClear(&second);

  VARIANT count = Call(u"Count", DISPATCH_PROPERTYGET);
  EXPECT_EQ(count.lVal, 2);

  VARIANT first = Call(u"Item", DISPATCH_PROPERTYGET, {LongVariant(0)});
  EXPECT_EQ(AsFake(first.pdispVal), made);
  VariantClear(&first);
  // Items count from 0, so 2 is just past the end of two entities. Both an empty variant and a
  // null object are accepted as the answer.
  VARIANT outside = Call(u"Item", DISPATCH_PROPERTYGET, {LongVariant(2)});
  EXPECT_TRUE(outside.vt == VT_EMPTY || (outside.vt == VT_DISPATCH && outside.pdispVal == nullptr));
  VariantClear(&outside);

  VARIANT enumeration = Call(u"_NewEnum", DISPATCH_PROPERTYGET);
  ASSERT_EQ(enumeration.vt, VT_UNKNOWN);
  IEnumVARIANT* walker = nullptr;
  // The property returns a bare IUnknown. Asking it for the enumerator takes a further reference,
  // released separately below.
  ASSERT_EQ(enumeration.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&walker)), S_OK);
  VARIANT items[3];
  for (VARIANT& v : items) VariantInit(&v);
  ULONG fetched = 0;
  // Asks for three of two items: fetched reports 2 and the third variant stays empty, so clearing
  // all three is correct.
  walker->Next(3, items, &fetched);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(AsFake(items[0].pdispVal), made);
  for (VARIANT& v : items) VariantClear(&v);
  walker->Release();
  VariantClear(&enumeration);

  Call(u"EraseAll", DISPATCH_METHOD);
  EXPECT_EQ(list->GetCountAll(), 0);
}

TEST_F(EntityListDispatch, RemoveItemAndOrderByArgument) {
  VARIANT from = Point(0, 0);
  VARIANT to = Point(1, 0);
  const CVariant origin = CVariant::Attach(from);
  const CVariant end = CVariant::Attach(to);
  FakeEntity* a = AsFake(list->AddLine(origin.get(), end.get(), true));
  FakeEntity* b = AsFake(list->AddLine(origin.get(), end.get(), true));
  VARIANT moved = Call(u"MoveBefore", DISPATCH_METHOD,
                       {ObjectVariant(b->GetIDispatch(FALSE)), ObjectVariant(a->GetIDispatch(FALSE))});
  // The flag comes back as 1, not as VARIANT_TRUE, which is -1. The first argument is the entity
  // that moves and the second its new neighbour, so b becomes the head.
  EXPECT_EQ(moved.boolVal, 1);
  EXPECT_EQ(list->GetHead(), b);
  VARIANT refused =
      Call(u"MoveAfter", DISPATCH_METHOD, {ObjectVariant(a->GetIDispatch(FALSE)), ObjectVariant(nullptr)});
  // Without a neighbour to move behind, the call is refused through its result; the invocation
  // itself still succeeds.
  EXPECT_EQ(refused.boolVal, 0);

  VARIANT removed = Call(u"RemoveItem", DISPATCH_METHOD, {ObjectVariant(a->GetIDispatch(FALSE))});
  EXPECT_EQ(removed.boolVal, 1);
  // Removal leaves the entity in the list: GetCount skips it and gives 1, while GetCountAll still
  // gives 2.
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetCountAll(), 2);
}

TEST_F(EntityListDispatch, ObjectptrLeadsBackToTheList) {
  VARIANT address = Call(u"objectptr", DISPATCH_PROPERTYGET);
  // The address travels as a 64-bit integer and is turned back into the object, which must be the
  // very same list.
  EXPECT_EQ(CKxObject::FromObjectPtr(address.llVal), list.get());
  EXPECT_EQ(FromDispatch(list->GetEntitiesInterface()), list.get());
  EXPECT_EQ(FromDispatch(nullptr), nullptr);
}

TEST_F(EntityListDispatch, AddItemKeepsTheClientsReferenceOnlyWhenAppended) {
  auto* entity = new FakeEntity(7);
  VARIANT taken = Call(u"AddItem", DISPATCH_METHOD, {ObjectVariant(entity->GetIDispatch(FALSE))});
  EXPECT_EQ(taken.boolVal, 1);
  // From here on the entity lives by the list's reference alone.
  entity->ExternalRelease();  // the creator's; the list holds the one AddItem took
  EXPECT_EQ(list->GetCount(), 1);

  auto* layerLike = new FakeEntity(6);
  VARIANT refused = Call(u"AddItem", DISPATCH_METHOD, {ObjectVariant(layerLike->GetIDispatch(FALSE))});
  EXPECT_EQ(refused.boolVal, 0);
  // A count of 0 shows that the refused call kept no reference. This was the last one, so the
  // entity must not be used afterwards.
  EXPECT_EQ(layerLike->ExternalRelease(), 0u);  // nothing kept behind
}

}  // namespace
