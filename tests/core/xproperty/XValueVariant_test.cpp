/*
 * Checks the two-way conversion between automation variants and extended-data values. Inbound, a
 * variant and a code fill a record, from which the value is built; outbound, a value becomes a
 * variant whose type follows from its kind. The code decides which variant types are accepted, and
 * a refused one shows up as an empty optional. Several limits differ by direction or kind, so the
 * tests probe both sides of them.
 */
#include "core/xproperty/XValueVariant.h"

#include <gtest/gtest.h>

#include "platform/com/SafeArray.h"
#include "platform/win32/CodePage.h"

namespace {

// Joins both inbound steps, so an empty result can come from the variant being refused or from the
// record not making a value. Tests that dereference the result directly rely on the input being
// accepted.
std::optional<KxXValue> Convert(DWORD code, const VARIANT& value, UINT codePage = CP_ACP) {
  KxXValueRecord record;
  if (!KxXValueFromVariant(codePage, code, value, record)) return std::nullopt;
  return KxXValue::FromRecord(record);
}

CVariant Bool(bool value) { return CVariant(value); }

// Fills the array with 1, 2, 3 and so on, wrapping after 255. The count is in elements but one
// byte is written per step, so with a wider element type just the front part is filled; that is
// enough where the type itself is to be refused.
CVariant ByteArray(VARTYPE vt, int count, LONG lower = 0) {
  SAFEARRAY* array = SafeArrayCreateVector(vt, lower, static_cast<ULONG>(count));
  void* data = nullptr;
  SafeArrayAccessData(array, &data);
  for (int i = 0; i < count; ++i) static_cast<BYTE*>(data)[i] = static_cast<BYTE>(i + 1);
  SafeArrayUnaccessData(array);
  return CVariant::AttachArray(array, vt);
}

struct IntegerCase {
  const char* what;
  CVariant value;
  // Empty when the conversion has to refuse the variant.
  std::optional<LONG> stored;
};

TEST(KxXValueVariantTest, IntegersTakeI2BoolI4AndTruncatedR4Only) {
  IntegerCase cases[] = {
      {"I2 sign-extended", CVariant(SHORT{-3}), -3},
      {"BOOL true", Bool(true), -1},
      {"I4", CVariant(LONG{70000}), 70000},
      {"R4 truncated", CVariant(3.9f), 3},
      {"R4 negative truncated", CVariant(-3.9f), -3},
      {"R8 refused", CVariant(3.5), std::nullopt},
      {"string refused", CVariant(u"3"), std::nullopt},
      {"R4 out of range refused", CVariant(1e20f), std::nullopt},
  };
  for (auto& c : cases) {
    for (const DWORD code : {DWORD{XD_INT}, DWORD{XD_LONG}}) {
      const auto value = Convert(code, c.value.get());
      ASSERT_EQ(value.has_value(), c.stored.has_value()) << c.what;
      if (!value) continue;
      KxXValueRecord record;
      value->ToRecord(record);
      EXPECT_EQ(record.Integer(), *c.stored) << c.what;
    }
  }
}

// Whatever number type came in, the value goes out as a double. The inputs are exactly
// representable in binary, which is why the comparison needs no tolerance.
TEST(KxXValueVariantTest, RealsTakeNumbersAndRefuseText) {
  const std::pair<CVariant, std::optional<double>> cases[] = {
      {CVariant(SHORT{7}), 7.0}, {CVariant(LONG{-8}), -8.0}, {CVariant(0.5f), 0.5},
      {CVariant(2.25), 2.25},    {Bool(true), -1.0},         {CVariant(u"1.5"), std::nullopt}};
  for (const auto& [variant, expected] : cases) {
    const auto value = Convert(XD_DIST, variant.get());
    ASSERT_EQ(value.has_value(), expected.has_value());
    if (!value) continue;
    const CVariant out = KxXValueToVariant(value, CP_ACP);
    ASSERT_EQ(out.vt(), VT_R8);
    EXPECT_EQ(out.get().dblVal, *expected);
  }
}

TEST(KxXValueVariantTest, ByReferenceVariantIsFollowedOneLevel) {
  CVariant inner(LONG{42});
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_VARIANT;
  reference.pvarVal = inner.ptr();
  ASSERT_TRUE(Convert(XD_LONG, reference));
  // The outer reference leads to another reference instead of a number, and the second step is not
  // taken.
  VARIANT twice{};
  twice.vt = VT_BYREF | VT_VARIANT;
  twice.pvarVal = &reference;
  EXPECT_FALSE(Convert(XD_LONG, twice));
}

// In code page 1252 the letter takes one byte, E9, so 300 characters are stored as 300 bytes. The
// cut to 255 happens on the way out and leaves the stored value whole.
TEST(KxXValueVariantTest, TextIsStoredInTheDrawingCodePageAndHandedOutCutTo255) {
  const std::u16string text(300, u'\u00e9');
  const auto value = Convert(XD_STRING, CVariant(std::u16string_view(text)).get(), 1252);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->Bytes().size(), 300u);
  EXPECT_EQ(value->Bytes()[0], 0xE9);
  const CVariant out = KxXValueToVariant(value, 1252);
  ASSERT_EQ(out.vt(), VT_BSTR);
  EXPECT_EQ(SysStringLen(out.get().bstrVal), 255u);
  EXPECT_EQ(out.get().bstrVal[0], u'\u00e9');
}

// Text of 2049 characters is the longest accepted; one more is refused, not cut. Handles have a
// tighter limit, which 256 characters already exceed. An empty string is a valid value without
// bytes, distinct from a refusal.
TEST(KxXValueVariantTest, TextRulesForEmptyTooLongAndNonStrings) {
  EXPECT_TRUE(Convert(XD_STRING, CVariant(u"").get())->Bytes().empty());
  EXPECT_FALSE(Convert(XD_STRING, CVariant(std::u16string(2050, u'a')).get()));
  EXPECT_TRUE(Convert(XD_STRING, CVariant(std::u16string(2049, u'a')).get()));
  EXPECT_FALSE(Convert(XD_STRING, CVariant(LONG{1}).get()));
  EXPECT_FALSE(Convert(XD_OBJHANDLE, CVariant(std::u16string(256, u'A')).get()));
  const auto handle = Convert(XD_OBJHANDLE, CVariant(u"1F").get());
  ASSERT_TRUE(handle);
  EXPECT_EQ(handle->BytesAsText(), "1F");
  EXPECT_EQ(CBstr(KxXValueToVariant(handle, CP_ACP).get().bstrVal).view(), u"1F");
}

// Unlike text, binary data that is too long is cut to 127 bytes instead of refused. The lower
// bound of 5 shows that the length comes from both bounds and not from the upper one alone.
TEST(KxXValueVariantTest, BinaryTakesOneDimensionalByteArraysUpTo127Bytes) {
  const auto two = Convert(XD_BINDATA, ByteArray(VT_UI1, 2).get());
  ASSERT_TRUE(two);
  EXPECT_EQ(two->Bytes(), (std::vector<BYTE>{1, 2}));
  EXPECT_EQ(Convert(XD_BINDATA, ByteArray(VT_I1, 200, 5).get())->Bytes().size(), 127u);
  EXPECT_TRUE(Convert(XD_BINDATA, ByteArray(VT_UI1, 0).get())->Bytes().empty());
  // 65541 elements: a count kept in 16 bits would wrap to 5.
  EXPECT_EQ(Convert(XD_BINDATA, ByteArray(VT_UI1, 65541).get())->Bytes().size(), 127u);

  // A 2 by 2 byte array has the right element type, so its two dimensions are what gets it
  // refused.
  const SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  EXPECT_FALSE(Convert(XD_BINDATA, CVariant::AttachArray(SafeArrayCreate(VT_UI1, 2, bounds), VT_UI1).get()));
  EXPECT_FALSE(Convert(XD_BINDATA, ByteArray(VT_I2, 2).get()));

  // The reference points at the local pointer, which in turn points into the array, so both must
  // stay alive until the conversion is done.
  CVariant array = ByteArray(VT_UI1, 3);
  SAFEARRAY* held = array.get().parray;
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_ARRAY | VT_UI1;
  reference.pparray = &held;
  EXPECT_EQ(Convert(XD_BINDATA, reference)->Bytes().size(), 3u);

  const CVariant out = KxXValueToVariant(two, CP_ACP);
  ASSERT_EQ(out.vt(), VT_ARRAY | VT_UI1);
  LONG lower = -1, upper = -1;
  SafeArrayGetLBound(out.get().parray, 1, &lower);
  SafeArrayGetUBound(out.get().parray, 1, &upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 1);
}

// An array of two doubles is enough for a point: (1, 2) is stored as (1, 2, 0). A lone number or a
// text with commas is refused.
TEST(KxXValueVariantTest, PointsComeFromArraysAndGoOutAsThreeDoubles) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_R8, 0, 2);
  for (LONG i = 0; i < 2; ++i) {
    double v = i + 1.0;
    SafeArrayPutElement(array, &i, &v);
  }
  const auto point = Convert(XD_WORLDDIR, CVariant::AttachArray(array, VT_R8).get());
  ASSERT_TRUE(point);
  const CVariant out = KxXValueToVariant(point, CP_ACP);
  ASSERT_EQ(out.vt(), VT_ARRAY | VT_R8);
  double xyz[3] = {};
  for (LONG i = 0; i < 3; ++i) SafeArrayGetElement(out.get().parray, &i, &xyz[i]);
  EXPECT_EQ(xyz[0], 1.0);
  EXPECT_EQ(xyz[1], 2.0);
  EXPECT_EQ(xyz[2], 0.0);
  EXPECT_FALSE(Convert(XD_POINT, CVariant(1.0).get()));
  EXPECT_FALSE(Convert(XD_POINT, CVariant(u"1,2,3").get()));
}

template <class T>
CVariant NumberArray(VARTYPE vt, std::initializer_list<T> values, LONG lower = 0) {
  SAFEARRAY* array = SafeArrayCreateVector(vt, lower, static_cast<ULONG>(values.size()));
  // SafeArrayPutElement takes the real index, not an offset, so counting starts at the lower
  // bound.
  LONG index = lower;
  for (T value : values) {
    SafeArrayPutElement(array, &index, &value);
    ++index;
  }
  return CVariant::AttachArray(array, vt);
}

CVariant VariantArray() {
  SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 0, 3);
  CVariant items[3] = {CVariant(LONG{4}), CVariant(u"x"), CVariant(2.5f)};
  // The array receives its own copy of each variant, so the local items may go away on return.
  for (LONG i = 0; i < 3; ++i) SafeArrayPutElement(array, &i, items[i].ptr());
  return CVariant::AttachArray(array, VT_VARIANT);
}

// The rules differ by element type. Doubles beyond the third are ignored, but four longs are
// refused where three pass. In a variant array each element is converted by itself, and the text
// "x" becomes 0 without spoiling the point: 4, "x", 2.5 gives (4, 0, 2.5).
TEST(KxXValueVariantTest, PointShapes) {
  struct Case {
    const char* what;
    CVariant value;
    std::optional<KxPoint3d> point;
  };
  Case cases[] = {
      {"five doubles: the first three", NumberArray<double>(VT_R8, {1, 2, 3, 4, 5}), KxPoint3d{1, 2, 3}},
      {"three longs from lower bound 1", NumberArray<LONG>(VT_I4, {7, 8, 9}, 1), KxPoint3d{7, 8, 9}},
      {"four longs", NumberArray<LONG>(VT_I4, {7, 8, 9, 10}), std::nullopt},
      {"variants, text counts 0", VariantArray(), KxPoint3d{4, 0, 2.5}},
      {"empty double array", NumberArray<double>(VT_R8, {}), std::nullopt},
  };
  for (auto& c : cases) {
    const auto value = Convert(XD_POINT, c.value.get());
    ASSERT_EQ(value.has_value(), c.point.has_value()) << c.what;
    if (!value) continue;
    KxXValueRecord record;
    value->ToRecord(record);
    EXPECT_EQ(record.Point().x, c.point->x) << c.what;
    EXPECT_EQ(record.Point().y, c.point->y) << c.what;
    EXPECT_EQ(record.Point().z, c.point->z) << c.what;
  }
}

TEST(KxXValueVariantTest, NoValueGivesAnEmptyVariant) {
  EXPECT_EQ(KxXValueToVariant(std::nullopt, CP_ACP).vt(), VT_EMPTY);
  // The constructor accepts a code that is no value kind, so the outbound conversion has to cope
  // with one.
  EXPECT_EQ(KxXValueToVariant(KxXValue(4711, {1, 2, 3}), CP_ACP).vt(), VT_EMPTY);
  KxXValueRecord record;
  EXPECT_FALSE(KxXValueFromVariant(CP_ACP, 4711, CVariant(LONG{1}).get(), record));
}

}  // namespace
