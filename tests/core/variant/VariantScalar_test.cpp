/*
 * Reads single numbers and strings out of VARIANTs, directly or through VT_BYREF. Numeric types
 * are converted to double, while booleans, text and empty values are refused; the string helpers
 * likewise do not turn numbers into text.
 */
#include "core/variant/VariantScalar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(VariantToDouble, NumbersOnly) {
  // CY counts ten-thousandths, so 25000 / 10000 = 2.5.
  CY currency{25000};  // 2.5
  VARIANT cy;
  cy.vt = VT_CY;
  cy.cyVal = currency;
  CVariant number(3.25);
  VARIANT ref;
  ref.vt = VT_BYREF | VT_VARIANT;
  ref.pvarVal = number.ptr();
  VARIANT refToRef;
  refToRef.vt = VT_BYREF | VT_VARIANT;
  refToRef.pvarVal = &ref;
  // The VARIANTs are copied out of temporaries. That holds for plain numbers, which own no
  // storage; a string would dangle here.
  const std::vector<std::pair<VARIANT, double>> accepted = {
      {CVariant(SHORT{-4}).get(), -4.0},
      {CVariant(LONG{70000}).get(), 70000.0},
      {CVariant(0.5f).get(), 0.5},
      {cy, 2.5},
      {ref, 3.25},
      {refToRef, 3.25},
  };
  for (const auto& [value, expected] : accepted) {
    double out = -1;
    EXPECT_TRUE(VariantToDouble(value, out)) << value.vt;
    EXPECT_EQ(out, expected) << value.vt;
  }
  for (const CVariant& refused : {CVariant(true), CVariant(u"1.5"), CVariant()}) {
    double out = -1;
    EXPECT_FALSE(VariantToDouble(refused.get(), out)) << refused.vt();
    // A refusal writes 0 over the -1, so the old value of out is lost.
    EXPECT_EQ(out, 0.0);
  }
}

TEST(VariantStrings, DirectAndOneReferenceDeep) {
  CVariant text(u"Layer1");
  VARIANT ref;
  ref.vt = VT_BYREF | VT_VARIANT;
  ref.pvarVal = text.ptr();
  EXPECT_TRUE(IsVariantString(text.get()));
  EXPECT_TRUE(IsVariantString(ref));
  EXPECT_EQ(VariantToString(ref), CString(u"Layer1"));
  EXPECT_TRUE(VariantEqualsNoCase(ref, u"LAYER1"));
  EXPECT_FALSE(VariantEqualsNoCase(CVariant(LONG{1}).get(), u"1"));
  EXPECT_EQ(VariantGetBSTR(CVariant(1.0).get()), nullptr);
  EXPECT_EQ(VariantToString(CVariant(1.0).get()), CString());
}

}  // namespace
