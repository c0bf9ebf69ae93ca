/*
 * Converts between VARIANT arrays and lists of LONGs or strings, in both directions. The readers
 * empty the target first, take arrays of the matching element type, and pick the fitting elements
 * out of an array of VARIANTs. The writers produce a typed array, or VT_EMPTY and false for an
 * empty list, so an empty list does not come back as an array of no elements.
 */
#include "core/variant/VariantLists.h"

#include <gtest/gtest.h>

#include "tests/core/variant/ArrayFixtures.h"

namespace {

TEST(VariantToLongArray, WidensShortsWithTheirSign) {
  CArray<LONG> out;
  out.Add(99);  // emptied first
  // The short -1 has the bits 0xFFFF; widened without its sign it would read 65535.
  ASSERT_TRUE(VariantToLongArray(I2Vector({-1, 300}).get(), out));
  ASSERT_EQ(out.GetSize(), 2);
  EXPECT_EQ(out[0], -1);
  EXPECT_EQ(out[1], 300);
}

TEST(VariantToLongArray, TakesOnlyIntegerVariantsAndOneDimension) {
  std::vector<CVariant> items;
  items.emplace_back(LONG{7});
  items.emplace_back(2.5);
  items.emplace_back(SHORT{-3});
  items.emplace_back(u"8");
  CArray<LONG> out;
  ASSERT_TRUE(VariantToLongArray(VariantVector(items).get(), out));
  // 2.5 and the text "8" are passed over without failing the call. The kept elements close up, so
  // -3 moves from index 2 to index 1.
  ASSERT_EQ(out.GetSize(), 2);
  EXPECT_EQ(out[1], -3);
  EXPECT_FALSE(VariantToLongArray(R8Grid(2, 3).get(), out));
  EXPECT_FALSE(VariantToLongArray(R8Vector({1, 2}).get(), out));
  // The accepted call above left two numbers in out, so a refusal empties the list too.
  EXPECT_EQ(out.GetSize(), 0);
}

TEST(VariantToStringArray, StringsAndStringVariants) {
  CStringArray out;
  ASSERT_TRUE(VariantToStringArray(BstrVector({u"A", u"", u"C"}).get(), out));
  ASSERT_EQ(out.GetSize(), 3);
  EXPECT_EQ(out[2], CString(u"C"));
  std::vector<CVariant> items;
  items.emplace_back(u"x");
  items.emplace_back(LONG{1});
  ASSERT_TRUE(VariantToStringArray(VariantVector(items).get(), out));
  // LONG 1 is left out, not turned into the text "1".
  EXPECT_EQ(out.GetSize(), 1);
  EXPECT_FALSE(VariantToStringArray(I4Vector({1}).get(), out));
}

TEST(ListWriters, EmptyListsGiveAnEmptyVariantAndFalse) {
  CVariant out(1.0);
  EXPECT_FALSE(LongArrayToVariant(CArray<LONG>(), *out.ptr()));
  EXPECT_EQ(out.vt(), VT_EMPTY);
  CVariant text(1.0);
  EXPECT_FALSE(StringArrayToVariant(CStringArray(), *text.ptr()));
  EXPECT_EQ(text.vt(), VT_EMPTY);
}

TEST(ListWriters, RoundTrip) {
  CArray<LONG> numbers;
  numbers.Add(3);
  numbers.Add(-4);
  CVariant out;
  ASSERT_TRUE(LongArrayToVariant(numbers, *out.ptr()));
  EXPECT_EQ(out.vt(), VT_ARRAY | VT_I4);
  CArray<LONG> back;
  ASSERT_TRUE(VariantToLongArray(out.get(), back));
  EXPECT_EQ(back[1], -4);

  CStringArray names;
  names.Add(CString(u"Layer1"));
  names.Add(CString(u"0"));
  CVariant text;
  ASSERT_TRUE(StringArrayToVariant(names, *text.ptr()));
  EXPECT_EQ(text.vt(), VT_ARRAY | VT_BSTR);
  CStringArray namesBack;
  ASSERT_TRUE(VariantToStringArray(text.get(), namesBack));
  ASSERT_EQ(namesBack.GetSize(), 2);
  EXPECT_EQ(namesBack[0], CString(u"Layer1"));
}

}  // namespace
