/*
 * Drives a COM enumerator over a SAFEARRAY of VARIANTs through its interface calls, and checks
 * both the elements it hands out and the reference counts it leaves behind. The fixture fills an
 * array with three counted objects, makes an enumerator from it and destroys the array, so the
 * tests read from the enumerator alone. A fixture test must clear the VARIANTs it fetched, because
 * teardown expects the last Release to return 0 and the objects to be back at one reference. The
 * final test builds its own arrays to see what Create refuses and how it bounds the count.
 */
#include "core/variant/EnumVariant.h"

#include <gtest/gtest.h>

#include "platform/com/SafeArray.h"

namespace {

// A counted object to see that every reference the enumerator takes is given back.
class CountedObject final : public IUnknown {
 public:
  HRESULT QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown) return E_NOINTERFACE;
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs; }
  // Never deletes: the objects are members of the fixture, so a wrong count shows up in TearDown
  // instead of freeing memory.
  ULONG Release() override { return --refs; }
  // Starts at 1 for the fixture's own hold, so a balanced run ends at 1, not 0.
  ULONG refs = 1;
};

class EnumVariantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    array = SafeArrayCreateVector(VT_VARIANT, 0, 3);
    for (LONG i = 0; i < 3; ++i) {
      VARIANT item;
      // item borrows the pointer without AddRef. SafeArrayPutElement takes the array's own
      // reference, so clearing item here would drop one too many.
      item.vt = VT_UNKNOWN;
      item.punkVal = &objects[i];
      SafeArrayPutElement(array, &i, &item);
    }
    CEnumVariant* created = nullptr;
    ASSERT_EQ(CEnumVariant::Create(array, 3, &created), S_OK);
    // Create hands out no counted reference; this QueryInterface takes the first, which is why a
    // single Release in TearDown reaches 0.
    ASSERT_EQ(created->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator)), S_OK);
    // The enumerator's copy holds its own references; the collection may go.
    SafeArrayDestroy(array);
  }
  void TearDown() override {
    // Still null when an assertion in SetUp failed, since TearDown runs even then.
    if (enumerator) {
      EXPECT_EQ(enumerator->Release(), 0u);
    }
    for (const CountedObject& o : objects) EXPECT_EQ(o.refs, 1u);
  }
  static void Clear(VARIANT* items, int n) {
    for (int i = 0; i < n; ++i) VariantClear(&items[i]);
  }

  CountedObject objects[3];
  SAFEARRAY* array = nullptr;
  IEnumVARIANT* enumerator = nullptr;
};

TEST_F(EnumVariantTest, NextPastTheEndFetchesWhatIsLeft) {
  VARIANT items[5];
  ULONG fetched = 99;
  EXPECT_EQ(enumerator->Next(5, items, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 3u);
  EXPECT_EQ(items[2].punkVal, &objects[2]);
  // Slots past the last element come back as VT_EMPTY, which lets Clear run over all five.
  EXPECT_EQ(items[3].vt, VT_EMPTY);
  Clear(items, 5);
  EXPECT_EQ(enumerator->Next(1, items, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
}

TEST_F(EnumVariantTest, SkipResetAndClone) {
  // Skipping too far is not undone: the position stays at the end, so the next fetch finds nothing
  // until Reset.
  EXPECT_EQ(enumerator->Skip(10), S_FALSE);
  VARIANT item;
  ULONG fetched = 9;
  EXPECT_EQ(enumerator->Next(1, &item, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);
  EXPECT_EQ(enumerator->Reset(), S_OK);
  EXPECT_EQ(enumerator->Skip(2), S_OK);
  // The count pointer may be null when one element is asked for.
  EXPECT_EQ(enumerator->Next(1, &item, nullptr), S_OK);
  EXPECT_EQ(item.punkVal, &objects[2]);
  VariantClear(&item);

  enumerator->Reset();
  EXPECT_EQ(enumerator->Next(1, &item, nullptr), S_OK);
  VariantClear(&item);
  IEnumVARIANT* clone = nullptr;
  ASSERT_EQ(enumerator->Clone(&clone), S_OK);
  EXPECT_EQ(clone->Next(1, &item, nullptr), S_OK);
  EXPECT_EQ(item.punkVal, &objects[1]) << "the clone starts where its source was";
  VariantClear(&item);
  EXPECT_EQ(clone->Release(), 0u);
}

TEST_F(EnumVariantTest, AnswersOnlyItsInterfaces) {
  IUnknown* unknown = nullptr;
  ASSERT_EQ(enumerator->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  EXPECT_EQ(unknown->Release(), 1u);
  // A non-null start value shows that a refused query also sets the pointer to null.
  void* other = reinterpret_cast<void*>(1);
  EXPECT_EQ(enumerator->QueryInterface(IID_IDispatch, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
}

TEST(CEnumVariantCreate, RefusesWhatNextCouldNotReadSafely) {
  CEnumVariant* created = reinterpret_cast<CEnumVariant*>(1);
  EXPECT_EQ(CEnumVariant::Create(nullptr, 0, &created), E_INVALIDARG);
  EXPECT_EQ(created, nullptr);
  // Two by two makes four elements, which matches the count passed below, so the refusal rests on
  // the second dimension.
  const SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  SAFEARRAY* grid = SafeArrayCreate(VT_VARIANT, 2, bounds);
  EXPECT_EQ(CEnumVariant::Create(grid, 4, &created), E_INVALIDARG);
  SafeArrayDestroy(grid);
  // Four-byte elements fetched into VARIANT slots would make garbage VARIANTs.
  SAFEARRAY* longs = SafeArrayCreateVector(VT_I4, 0, 2);
  EXPECT_EQ(CEnumVariant::Create(longs, 2, &created), E_INVALIDARG);
  SafeArrayDestroy(longs);

  // A count beyond the array is bounded by it, so Next ends at the last element.
  SAFEARRAY* two = SafeArrayCreateVector(VT_VARIANT, 1, 2);
  ASSERT_EQ(CEnumVariant::Create(two, 10, &created), S_OK);
  SafeArrayDestroy(two);
  IEnumVARIANT* enumerator = nullptr;
  created->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator));
  VARIANT items[4];
  ULONG fetched = 0;
  EXPECT_EQ(enumerator->Next(4, items, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  for (VARIANT& v : items) VariantClear(&v);
  EXPECT_EQ(enumerator->Release(), 0u);
}

}  // namespace
