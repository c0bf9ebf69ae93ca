#include "core/variant/ArrayToVariant.h"

#include <gtest/gtest.h>

#include "tests/core/variant/ArrayFixtures.h"

namespace {

VARIANT ElementOf(const VARIANT& array, LONG i) {
  VARIANT item;
  EXPECT_EQ(SafeArrayGetElement(array.parray, &i, &item), S_OK);
  return item;
}

TEST(KxArrayToVariant, TypedVectorBecomesVariantsOfItsType) {
  VARIANT raw = KxArrayToVariant(I4Vector({1, 2}).get());
  CVariant result = CVariant::Attach(raw);
  ASSERT_EQ(result.vt(), VT_ARRAY | VT_VARIANT);
  VARIANT second = ElementOf(result.get(), 1);
  EXPECT_EQ(second.vt, VT_I4);
  EXPECT_EQ(second.lVal, 2);

  VARIANT textRaw = KxArrayToVariant(BstrVector({u"a", u"bc"}).get());
  CVariant text = CVariant::Attach(textRaw);
  VARIANT bc = ElementOf(text.get(), 1);
  CVariant owned = CVariant::Attach(bc);
  ASSERT_EQ(owned.vt(), VT_BSTR);
  EXPECT_EQ(CBstr(owned.get().bstrVal).str(), u"bc");
}

TEST(KxArrayToVariant, GridBecomesAnArrayOfPointArrays) {
  VARIANT raw = KxArrayToVariant(R8Grid(2, 3).get());
  CVariant result = CVariant::Attach(raw);
  ASSERT_EQ(result.vt(), VT_ARRAY | VT_VARIANT);
  LONG upper = -1;
  SafeArrayGetUBound(result.get().parray, 1, &upper);
  EXPECT_EQ(upper, 1);
  VARIANT pointRaw = ElementOf(result.get(), 1);
  CVariant point = CVariant::Attach(pointRaw);
  ASSERT_EQ(point.vt(), VT_ARRAY | VT_VARIANT);
  VARIANT z = ElementOf(point.get(), 2);
  EXPECT_EQ(z.vt, VT_R8);
  EXPECT_EQ(z.dblVal, 22.0);
}

TEST(KxArrayToVariant, CopiesWhatNeedsNoRepacking) {
  CVariant number(LONG{5});
  VARIANT ref = ByRef(number);
  VARIANT copy = KxArrayToVariant(ref);
  EXPECT_EQ(copy.vt, VT_I4);
  EXPECT_EQ(copy.lVal, 5);
  CVariant variants = NumberVariants({1});
  VARIANT same = KxArrayToVariant(variants.get());
  CVariant owned = CVariant::Attach(same);
  EXPECT_EQ(owned.vt(), VT_ARRAY | VT_VARIANT);
  EXPECT_NE(owned.get().parray, variants.get().parray) << "a copy, not the same array";
}

TEST(KxArrayToVariant, AnArrayThatIsNotWhatItClaimsGivesNothing) {
  CVariant shorts = I2Vector({1, 2});
  VARIANT lying = shorts.get();
  lying.vt = VT_ARRAY | VT_R8;
  VARIANT result = KxArrayToVariant(lying);
  EXPECT_EQ(result.vt, VT_EMPTY);
}

}  // namespace
