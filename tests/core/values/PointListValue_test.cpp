#include "core/values/PointListValue.h"

#include <gtest/gtest.h>

#include "core/values/MatrixValue.h"
#include "platform/com/EnumVariant.h"
#include "tests/core/values/ForeignObject.h"
#include "tests/core/values/ValueTestSupport.h"

namespace {

LONG CountOf(Ckxxyzlist* list) {
  LONG count = -1;
  list->get_Count(&count);
  return count;
}

TEST(Ckxxyzlist, CountGrowsAndShrinksFromTheTail) {
  Owned list(Ckxxyzlist::Create());
  EXPECT_EQ(list->put_Count(3), S_OK);
  ASSERT_EQ(CountOf(list.p), 3);
  kxxyz* first = nullptr;
  list->get_Item(0, &first);
  kxxyz* beyond = nullptr;
  list->get_Item(10, &beyond);
  kxxyz* third = nullptr;
  list->get_Item(2, &third);
  EXPECT_EQ(beyond, third) << "an index past the end is the last point";
  kxxyz* none = reinterpret_cast<kxxyz*>(1);
  list->get_Item(-1, &none);
  EXPECT_EQ(none, nullptr);
  beyond->Release();
  third->Release();

  list->put_Count(1);
  kxxyz* kept = nullptr;
  list->get_Item(0, &kept);
  EXPECT_EQ(kept, first);
  kept->Release();
  EXPECT_EQ(first->Release(), 1u) << "the list still holds its one reference";
  list->put_Count(-5);
  EXPECT_EQ(CountOf(list.p), 0);
}

TEST(Ckxxyzlist, CountBeyondTheLimitIsRefused) {
  Owned list(Ckxxyzlist::Create());
  EXPECT_EQ(list->put_Count(0x7FFFFFFF), E_INVALIDARG);
  EXPECT_EQ(CountOf(list.p), 0);
}

TEST(Ckxxyzlist, ValueRoundTrips) {
  Owned list(Ckxxyzlist::Create());
  list->Add(9, 9, 9, nullptr);
  ASSERT_EQ(list->put_Value(R8Array({1, 2, 3, 4, 5, 6}).get()), S_OK);
  ASSERT_EQ(CountOf(list.p), 2) << "the old points go";
  EXPECT_EQ(list->At(1).Point().x, 4.0);
  CVariant value;
  ASSERT_EQ(list->get_Value(value.ptr()), S_OK);
  ASSERT_EQ(value.vt(), VT_ARRAY | VT_R8);
  LONG upper = 0;
  SafeArrayGetUBound(value.get().parray, 1, &upper);
  EXPECT_EQ(upper, 1);
  SafeArrayGetUBound(value.get().parray, 2, &upper);
  EXPECT_EQ(upper, 2);

  list->RemoveAll();
  CVariant empty(1.0);
  list->get_Value(empty.ptr());
  EXPECT_EQ(empty.vt(), VT_EMPTY);
}

TEST(Ckxxyzlist, AddHandsOutThePointItAppends) {
  Owned list(Ckxxyzlist::Create());
  kxxyz* point = nullptr;
  ASSERT_EQ(list->Add(1, 2, 3, &point), S_OK);
  EXPECT_EQ(point->Release(), 1u);
}

TEST(Ckxxyzlist, AddItemAndItemPutTakeOnlyItsOwnPoints) {
  Owned list(Ckxxyzlist::Create());
  Owned point(Ckxxyz::Create(1, 2, 3));
  VARIANT_BOOL result = VARIANT_TRUE;
  EXPECT_EQ(list->AddItem(point.p, &result), S_OK);
  EXPECT_EQ(result, VARIANT_FALSE);
  EXPECT_EQ(CountOf(list.p), 1);

  ForeignObject foreign;
  result = VARIANT_TRUE;
  EXPECT_EQ(list->AddItem(&foreign, &result), E_INVALIDARG);
  EXPECT_EQ(result, VARIANT_FALSE);
  EXPECT_EQ(list->put_Item(0, reinterpret_cast<kxxyz*>(&foreign)), E_INVALIDARG);
  Owned matrix(Ckxmatrix::Create());
  result = VARIANT_TRUE;
  EXPECT_EQ(list->AddItem(matrix.p, &result), S_OK) << "an object that is no point is not taken, without fault";
  EXPECT_EQ(result, VARIANT_FALSE);
  EXPECT_EQ(CountOf(list.p), 1);
  EXPECT_EQ(foreign.refs, 1u);

  Owned replacement(Ckxxyz::Create(7, 7, 7));
  EXPECT_EQ(list->put_Item(5, replacement.p), S_OK);
  EXPECT_EQ(list->At(0).Point().x, 7.0);
  list->RemoveAll();
}

TEST(Ckxxyzlist, TransformbyMovesEveryPoint) {
  Owned list(Ckxxyzlist::Create());
  list->put_Count(2);
  Owned m(Ckxmatrix::Create());
  m->Translate(1, 0, 0);
  EXPECT_EQ(list->Transformby(m.p), S_OK);
  EXPECT_EQ(list->At(1).Point().x, 1.0);
  ForeignObject foreign;
  EXPECT_EQ(list->Transformby(&foreign), E_INVALIDARG);
  EXPECT_EQ(list->At(1).Point().x, 1.0);
}

TEST(Ckxxyzlist, NewEnumHandsOutThePointsAndGivesTheirReferencesBack) {
  Owned list(Ckxxyzlist::Create());
  list->put_Count(2);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(list->get__NewEnum(&unknown), S_OK);
  IEnumVARIANT* points = nullptr;
  ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&points)), S_OK);
  EXPECT_EQ(unknown->Release(), 1u);
  list->RemoveAll();  // the enumerator walks its own copy
  VARIANT items[2];
  ULONG fetched = 0;
  EXPECT_EQ(points->Next(2, items, &fetched), S_OK);
  ASSERT_EQ(items[1].vt, VT_DISPATCH);
  double x = -1;
  static_cast<kxxyz*>(items[1].pdispVal)->get_x(&x);
  EXPECT_EQ(x, 0.0);
  for (VARIANT& v : items) VariantClear(&v);
  EXPECT_EQ(points->Release(), 0u);
  EXPECT_EQ(Ckxxyz::LiveCount(), 0u) << "every point died with its last holder";
}

}  // namespace
