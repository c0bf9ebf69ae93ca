/*
 * Checks how VARIANT values are converted, dereferenced, copied and cleared. The largest part is a
 * table of conversions, each with a source, a target type, an expected result code and an expected
 * value, which one test runs through VariantChangeType and compares with SameValue. Other tests
 * follow references to their data, convert an object through its default property and confirm that
 * number text ignores the locale. Copies of strings and arrays must be deep, and interface
 * references must balance, so several tests watch pointers and reference counts. CVariant owns
 * most values, while raw VARIANTs stand for references or hand-built states.
 */
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/SafeArray.h"

namespace {

// A dispatch object that counts references and answers its default property.
class ValueObject final : public IDispatch {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    *ppv = nullptr;
    if (riid != IID_IUnknown && riid != IID_IDispatch) return E_NOINTERFACE;
    *ppv = this;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs; }
  // Never deletes, because the tests keep the object on the stack and read refs at the end.
  ULONG Release() override { return --refs; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  // Answers a property get on DISPID_VALUE with the number 42 and refuses the rest. The caller has
  // to pass a valid result, which is written without a check.
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
    if (id != DISPID_VALUE || !(flags & DISPATCH_PROPERTYGET)) return DISP_E_MEMBERNOTFOUND;
    result->vt = VT_I4;
    result->lVal = 42;
    return S_OK;
  }
  ULONG refs = 1;
};

CVariant Bstr(const char16_t* text) { return CVariant(text); }
// Currency is a 64-bit integer in units of 1/10000, so Cy(25000) is 2.5.
CVariant Cy(LONGLONG scaled) {
  VARIANT v;
  v.vt = VT_CY;
  v.cyVal.int64 = scaled;
  return CVariant::Attach(v);
}
// Writes the payload through the widest integer member, for types that need exact bits. On a
// little-endian machine narrower members read the low bytes, so Typed(VT_I1, -1) has a cVal of -1.
CVariant Typed(VARTYPE vt, LONGLONG bits) {
  VARIANT v;
  v.vt = vt;
  v.llVal = bits;
  return CVariant::Attach(v);
}

// Same type and value; strings compared by content.
::testing::AssertionResult SameValue(const VARIANT& a, const VARIANT& b) {
  if (a.vt != b.vt) return ::testing::AssertionFailure() << "type " << a.vt << " vs " << b.vt;
  bool same = false;
  switch (a.vt) {
    case VT_EMPTY:
      same = true;
      break;
    case VT_I1:
      same = a.cVal == b.cVal;
      break;
    case VT_UI1:
      same = a.bVal == b.bVal;
      break;
    case VT_I2:
      same = a.iVal == b.iVal;
      break;
    case VT_BOOL:
      // Compares the stored number and not mere truth, so a result of 1 would not match the -1
      // that stands for true.
      same = a.boolVal == b.boolVal;
      break;
    case VT_I4:
      same = a.lVal == b.lVal;
      break;
    case VT_R4:
      same = a.fltVal == b.fltVal;
      break;
    case VT_R8:
      same = a.dblVal == b.dblVal;
      break;
    case VT_CY:
      same = a.cyVal.int64 == b.cyVal.int64;
      break;
    case VT_BSTR:
      // Lengths come from the string itself, so text after an embedded NUL counts too. A null BSTR
      // has length 0 and equals an empty one.
      same = std::u16string_view(a.bstrVal, SysStringLen(a.bstrVal)) ==
             std::u16string_view(b.bstrVal, SysStringLen(b.bstrVal));
      if (!same) {
        const std::u16string x(a.bstrVal, SysStringLen(a.bstrVal));
        return ::testing::AssertionFailure() << "text differs (" << std::string(x.begin(), x.end()) << ")";
      }
      break;
    default:
      // Compares all eight payload bytes, even for narrower types such as VT_UI2. The expected
      // values have their unused upper bytes at zero, so a result with leftovers there would
      // differ.
      same = a.llVal == b.llVal;
      break;
  }
  return same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << "value differs";
}

// The expected value matters only when hr is a success; a failing case leaves it empty.
struct ChangeCase {
  const char* name;
  CVariant source;
  VARTYPE target;
  HRESULT hr;
  CVariant expected;
};

std::vector<ChangeCase> ChangeCases() {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<ChangeCase> cases;
  auto add = [&](const char* name, CVariant source, VARTYPE target, HRESULT hr, CVariant expected = CVariant()) {
    cases.push_back({name, std::move(source), target, hr, std::move(expected)});
  };
  add("I4 to R8", CVariant(LONG{7}), VT_R8, S_OK, CVariant(7.0));
  // Ties go to the even neighbour, so 2.5 becomes 2 while 3.5 becomes 4.
  add("R8 2.5 to I4 rounds to even", CVariant(2.5), VT_I4, S_OK, CVariant(LONG{2}));
  add("R8 3.5 to I4 rounds to even", CVariant(3.5), VT_I4, S_OK, CVariant(LONG{4}));
  add("R8 -2.5 to I4", CVariant(-2.5), VT_I4, S_OK, CVariant(LONG{-2}));
  add("R8 -2.6 to I4", CVariant(-2.6), VT_I4, S_OK, CVariant(LONG{-3}));
  // The range is tested after rounding: 32767.4 becomes 32767 and fits, while 32767.5 ties to
  // 32768 and does not.
  add("R8 32767.4 to I2", CVariant(32767.4), VT_I2, S_OK, CVariant(SHORT{32767}));
  add("R8 32767.5 to I2 overflows", CVariant(32767.5), VT_I2, DISP_E_OVERFLOW);
  add("I4 40000 to I2 overflows", CVariant(LONG{40000}), VT_I2, DISP_E_OVERFLOW);
  add("R8 2^31 to I4 overflows", CVariant(2147483648.0), VT_I4, DISP_E_OVERFLOW);
  add("NaN to I4 overflows", CVariant(nan), VT_I4, DISP_E_OVERFLOW);
  add("I4 255 to UI1", CVariant(LONG{255}), VT_UI1, S_OK, CVariant(BYTE{255}));
  add("I4 -1 to UI1 overflows", CVariant(LONG{-1}), VT_UI1, DISP_E_OVERFLOW);
  // The tie rounds to 256, one past the largest byte. In the next case -0.4 rounds to zero first,
  // so its sign does no harm.
  add("R8 255.5 to UI1 overflows", CVariant(255.5), VT_UI1, DISP_E_OVERFLOW);
  add("R8 -0.4 to UI1", CVariant(-0.4), VT_UI1, S_OK, CVariant(BYTE{0}));
  add("UI1 to I2", CVariant(BYTE{200}), VT_I2, S_OK, CVariant(SHORT{200}));
  add("R8 1.5 to R4", CVariant(1.5), VT_R4, S_OK, CVariant(1.5f));
  add("R8 1e39 to R4 overflows", CVariant(1e39), VT_R4, DISP_E_OVERFLOW);
  add("R4 to R8", CVariant(0.25f), VT_R8, S_OK, CVariant(0.25));
  add("I2 to I4 keeps sign", CVariant(SHORT{-1}), VT_I4, S_OK, CVariant(LONG{-1}));
  add("BOOL true to I4", CVariant(true), VT_I4, S_OK, CVariant(LONG{-1}));
  add("BOOL true to I2", CVariant(true), VT_I2, S_OK, CVariant(SHORT{-1}));
  add("I4 0 to BOOL", CVariant(LONG{0}), VT_BOOL, S_OK, CVariant(false));
  // Truth means not zero, tested without rounding: 0.1 would round to 0 but still counts as true.
  add("R8 0.1 to BOOL", CVariant(0.1), VT_BOOL, S_OK, CVariant(true));
  add("BOOL true to BSTR", CVariant(true), VT_BSTR, S_OK, Bstr(u"True"));
  add("BOOL false to BSTR", CVariant(false), VT_BSTR, S_OK, Bstr(u"False"));
  // A nonzero value other than -1 still has to read as true.
  add("BOOL 1 to BSTR", Typed(VT_BOOL, 1), VT_BSTR, S_OK, Bstr(u"True"));
  add("BSTR True to BOOL", Bstr(u"True"), VT_BOOL, S_OK, CVariant(true));
  add("BSTR false with blanks to BOOL", Bstr(u" false "), VT_BOOL, S_OK, CVariant(false));
  add("BSTR number to BOOL", Bstr(u"2"), VT_BOOL, S_OK, CVariant(true));
  add("BSTR yes to BOOL", Bstr(u"yes"), VT_BOOL, DISP_E_TYPEMISMATCH);
  add("BSTR to R8", Bstr(u"  12.5 "), VT_R8, S_OK, CVariant(12.5));
  add("BSTR exponent to I4", Bstr(u"1e3"), VT_I4, S_OK, CVariant(LONG{1000}));
  // Text is converted as a number first, so it follows the same rounding and range rules as an R8
  // source.
  add("BSTR 2.5 to I4 rounds to even", Bstr(u"2.5"), VT_I4, S_OK, CVariant(LONG{2}));
  add("BSTR with sign to I2", Bstr(u"+12"), VT_I2, S_OK, CVariant(SHORT{12}));
  add("BSTR 99999 to I2 overflows", Bstr(u"99999"), VT_I2, DISP_E_OVERFLOW);
  // Text that is a number but too large is an overflow, whereas text that is no number at all is a
  // type mismatch.
  add("BSTR 1e999 to R8 overflows", Bstr(u"1e999"), VT_R8, DISP_E_OVERFLOW);
  add("BSTR text to I4", Bstr(u"abc"), VT_I4, DISP_E_TYPEMISMATCH);
  // C library parsers accept this word as a number, but here it has to be refused.
  add("BSTR inf to R8", Bstr(u"inf"), VT_R8, DISP_E_TYPEMISMATCH);
  add("BSTR comma decimal to R8", Bstr(u"1,5"), VT_R8, DISP_E_TYPEMISMATCH);
  add("empty BSTR to I4", Bstr(u""), VT_I4, DISP_E_TYPEMISMATCH);
  add("R8 0.1 to BSTR", CVariant(0.1), VT_BSTR, S_OK, Bstr(u"0.1"));
  add("R8 1e20 to BSTR", CVariant(1e20), VT_BSTR, S_OK, Bstr(u"1E+20"));
  add("R8 -3 to BSTR", CVariant(-3.0), VT_BSTR, S_OK, Bstr(u"-3"));
  add("R8 1/3 to BSTR has 15 digits", CVariant(1.0 / 3.0), VT_BSTR, S_OK, Bstr(u"0.333333333333333"));
  // Widened to a double, 0.1f is about 0.100000001490116, so the 15 digits used for R8 would show
  // the noise. Seven digits hide it.
  add("R4 0.1 to BSTR has 7 digits", CVariant(0.1f), VT_BSTR, S_OK, Bstr(u"0.1"));
  add("I2 to BSTR", CVariant(SHORT{-5}), VT_BSTR, S_OK, Bstr(u"-5"));
  add("UI1 to BSTR", CVariant(BYTE{200}), VT_BSTR, S_OK, Bstr(u"200"));
  // An empty variant acts as zero or as an empty string, unlike VT_NULL below, which has no number
  // to give.
  add("EMPTY to I4", CVariant(), VT_I4, S_OK, CVariant(LONG{0}));
  add("EMPTY to BSTR", CVariant(), VT_BSTR, S_OK, Bstr(u""));
  add("I4 to EMPTY", CVariant(LONG{5}), VT_EMPTY, S_OK, CVariant());
  add("NULL to I4", Typed(VT_NULL, 0), VT_I4, DISP_E_TYPEMISMATCH);
  add("CY to R8", Cy(12345), VT_R8, S_OK, CVariant(1.2345));
  add("CY 2.5 to I4 rounds to even", Cy(25000), VT_I4, S_OK, CVariant(LONG{2}));
  add("CY to BSTR", Cy(-12345), VT_BSTR, S_OK, Bstr(u"-1.2345"));
  // 1.23456 * 10000 is 12345.6, which rounds to 12346 units.
  add("R8 to CY", CVariant(1.23456), VT_CY, S_OK, Cy(12346));
  // Each numeric type's payload and range, just inside and just outside.
  add("I4 -128 to I1", CVariant(LONG{-128}), VT_I1, S_OK, Typed(VT_I1, -128));
  add("I4 -129 to I1 overflows", CVariant(LONG{-129}), VT_I1, DISP_E_OVERFLOW);
  add("I1 -1 to I4 keeps sign", Typed(VT_I1, -1), VT_I4, S_OK, CVariant(LONG{-1}));
  add("I1 -1 to BSTR", Typed(VT_I1, -1), VT_BSTR, S_OK, Bstr(u"-1"));
  add("I4 65535 to UI2", CVariant(LONG{65535}), VT_UI2, S_OK, Typed(VT_UI2, 65535));
  add("I4 65536 to UI2 overflows", CVariant(LONG{65536}), VT_UI2, DISP_E_OVERFLOW);
  add("R8 2^32-1 to UI4", CVariant(4294967295.0), VT_UI4, S_OK, Typed(VT_UI4, 4294967295));
  add("R8 2^32 to UINT overflows", CVariant(4294967296.0), VT_UINT, DISP_E_OVERFLOW);
  add("UINT 2^32-1 to R8", Typed(VT_UINT, 4294967295), VT_R8, S_OK, CVariant(4294967295.0));
  add("R8 2^31-1 to INT", CVariant(2147483647.0), VT_INT, S_OK, Typed(VT_INT, 2147483647));
  add("R8 2^31 to INT overflows", CVariant(2147483648.0), VT_INT, DISP_E_OVERFLOW);
  add("INT -7 to R8", Typed(VT_INT, -7), VT_R8, S_OK, CVariant(-7.0));
  // The lowest I8 is a power of two, so a double holds it exactly. The next case, 2^63, is one
  // more than the largest I8, and the two together pin down both ends.
  add("R8 -2^63 to I8", CVariant(-9223372036854775808.0), VT_I8, S_OK,
      Typed(VT_I8, std::numeric_limits<LONGLONG>::min()));
  add("R8 2^63 to I8 overflows", CVariant(9223372036854775808.0), VT_I8, DISP_E_OVERFLOW);
  // The bits of the lowest signed value, read as unsigned, are 2^63.
  add("UI8 2^63 to I8 overflows", Typed(VT_UI8, std::numeric_limits<LONGLONG>::min()), VT_I8, DISP_E_OVERFLOW);
  add("I4 0 to UI8", CVariant(LONG{0}), VT_UI8, S_OK, Typed(VT_UI8, 0));
  add("I4 -1 to UI8 overflows", CVariant(LONG{-1}), VT_UI8, DISP_E_OVERFLOW);
  add("R8 2^64 to UI8 overflows", CVariant(18446744073709551616.0), VT_UI8, DISP_E_OVERFLOW);
  // All bits set read as unsigned give 2^64 - 1. A double cannot hold that number, so the digits
  // must come from the integer.
  add("UI8 2^64-1 to BSTR", Typed(VT_UI8, -1), VT_BSTR, S_OK, Bstr(u"18446744073709551615"));
  // A DATE is stored as a double, so the bit cast places the bits of 2.5 in the integer member
  // that Typed fills.
  add("R8 to DATE", CVariant(2.5), VT_DATE, S_OK, Typed(VT_DATE, std::bit_cast<LONGLONG>(2.5)));
  add("DATE to I4 rounds to even", Typed(VT_DATE, std::bit_cast<LONGLONG>(2.5)), VT_I4, S_OK, CVariant(LONG{2}));
  add("R4 2.5 to I2 rounds to even", CVariant(2.5f), VT_I2, S_OK, CVariant(SHORT{2}));
  add("CY -2.5 to I2 rounds to even", Cy(-25000), VT_I2, S_OK, CVariant(SHORT{-2}));
  add("I4 to CY", CVariant(LONG{-3}), VT_CY, S_OK, Cy(-30000));
  // Two kinds of refusal follow: a type that cannot be converted to or from at all is a bad type,
  // while a known type with no sensible conversion, such as a number to an object, is a mismatch.
  add("I4 to VARIANT is no type", CVariant(LONG{1}), VT_VARIANT, DISP_E_BADVARTYPE);
  add("unknown source type", Typed(0x0777, 0), VT_I4, DISP_E_BADVARTYPE);
  add("number to object", CVariant(LONG{1}), VT_DISPATCH, DISP_E_TYPEMISMATCH);
  return cases;
}

TEST(VariantChangeType, Table) {
  for (ChangeCase& c : ChangeCases()) {
    // Starts empty for each case, so a failed conversion must leave it empty.
    CVariant result;
    EXPECT_EQ(VariantChangeType(result.ptr(), &c.source.get(), 0, c.target), c.hr) << c.name;
    if (SUCCEEDED(c.hr))
      EXPECT_TRUE(SameValue(result.get(), c.expected.get())) << c.name;
    else
      EXPECT_EQ(result.vt(), VT_EMPTY) << c.name;
  }
}

TEST(VariantChangeType, FollowsReferences) {
  LONG number = 41;
  VARIANT byrefLong;
  byrefLong.vt = VT_BYREF | VT_I4;
  byrefLong.plVal = &number;
  CVariant text(u"2.5");
  VARIANT byrefVariant;
  byrefVariant.vt = VT_BYREF | VT_VARIANT;
  byrefVariant.pvarVal = text.ptr();
  // Copies the pointer and not the text, which still belongs to text. The references below own
  // nothing and need no clearing, but they are valid only while these locals live.
  BSTR raw = text.get().bstrVal;
  VARIANT byrefBstr;
  byrefBstr.vt = VT_BYREF | VT_BSTR;
  byrefBstr.pbstrVal = &raw;
  VARIANT chain;  // reference to a reference
  chain.vt = VT_BYREF | VT_VARIANT;
  // Two steps lead to the value: chain refers to byrefLong, which refers to number.
  chain.pvarVal = &byrefLong;

  struct Case {
    const char* name;
    const VARIANT* source;
    VARTYPE target;
    CVariant expected;
  };
  const Case cases[] = {
      {"BYREF I4 to R8", &byrefLong, VT_R8, CVariant(41.0)},
      {"BYREF I4 to its own type", &byrefLong, VT_I4, CVariant(LONG{41})},
      {"BYREF VARIANT to R8", &byrefVariant, VT_R8, CVariant(2.5)},
      {"BYREF BSTR to I4", &byrefBstr, VT_I4, CVariant(LONG{2})},
      {"BYREF BSTR to BSTR copies", &byrefBstr, VT_BSTR, CVariant(u"2.5")},
      {"chain of references", &chain, VT_BSTR, CVariant(u"41")},
  };
  for (const Case& c : cases) {
    CVariant result;
    ASSERT_EQ(VariantChangeType(result.ptr(), c.source, 0, c.target), S_OK) << c.name;
    EXPECT_TRUE(SameValue(result.get(), c.expected.get())) << c.name;
    if (result.vt() == VT_BSTR) {
      // A string result must be a copy of its own, since sharing raw would free it twice.
      EXPECT_NE(result.get().bstrVal, raw) << c.name;
    }
  }
  VARIANT dangling;
  dangling.vt = VT_BYREF | VT_I4;
  // A null reference has to be reported as an invalid argument instead of being read.
  dangling.plVal = nullptr;
  CVariant result;
  EXPECT_EQ(VariantChangeType(result.ptr(), &dangling, 0, VT_R8), E_INVALIDARG);
}

// Each payload sits in a block of exactly its own size, so that reading one
// byte past it is a finding under the address sanitizer.
TEST(DereferenceVariant, ReadsExactlyThePayloadOfEachType) {
  struct Case {
    VARTYPE vt;
    std::vector<std::uint8_t> payload;
  };
  // The bytes all differ, so a shortened or shifted copy would be noticed.
  const std::vector<std::uint8_t> eight{1, 2, 3, 4, 5, 6, 7, 8};
  const Case cases[] = {
      {VT_I1, {0x81}},
      {VT_UI1, {0x7F}},
      {VT_I2, {1, 2}},
      {VT_BOOL, {0xFF, 0xFF}},
      {VT_I4, {1, 2, 3, 4}},
      {VT_R4, {0, 0, 0x80, 0x3F}},
      {VT_ERROR, {5, 0, 2, 0x80}},
      {VT_R8, eight},
      {VT_CY, eight},
      {VT_I8, eight},
      {VT_BSTR, eight},
      {VT_DISPATCH, eight},
      {static_cast<VARTYPE>(VT_ARRAY | VT_VARIANT), eight},
      {static_cast<VARTYPE>(VT_ARRAY | VT_UI1), eight},
  };
  for (const Case& c : cases) {
    auto block = std::make_unique<std::uint8_t[]>(c.payload.size());
    std::memcpy(block.get(), c.payload.data(), c.payload.size());
    VARIANT byref;
    byref.vt = static_cast<VARTYPE>(c.vt | VT_BYREF);
    byref.byref = block.get();
    VARIANT plain;
    // This variant is never cleared, because for VT_BSTR, VT_DISPATCH and the arrays its payload
    // bytes are not a real pointer. Dereferencing may copy them but must not follow them.
    std::memset(&plain, 0, sizeof plain);
    ASSERT_EQ(DereferenceVariant(byref, &plain), S_OK) << c.vt;
    EXPECT_EQ(plain.vt, c.vt);
    std::vector<std::uint8_t> read(c.payload.size());
    // The union members start at the same address, so reading from llVal gives the payload of
    // whichever type was stored.
    std::memcpy(read.data(), &plain.llVal, read.size());
    EXPECT_EQ(read, c.payload) << c.vt;
  }
}

TEST(VariantChangeType, InPlaceFreesTheOldValueAndFailureKeepsIt) {
  CVariant v(u"123");
  ASSERT_EQ(v.ChangeType(VT_I4), S_OK);  // the string must be freed (leak check)
  EXPECT_EQ(v.get().lVal, 123);
  CVariant kept(u"abc");
  // Source and destination are the same variant here, so the old text may be freed only once the
  // new value is known to exist.
  EXPECT_EQ(kept.ChangeType(VT_R8), DISP_E_TYPEMISMATCH);
  ASSERT_EQ(kept.vt(), VT_BSTR);
  EXPECT_EQ(std::u16string(kept.get().bstrVal), u"abc");
}

TEST(VariantChangeType, ObjectConvertsThroughItsDefaultProperty) {
  ValueObject object;
  {
    const CVariant holder(static_cast<IDispatch*>(&object));
    // One reference belongs to the test and one to holder. The inner block ends holder and result
    // before the last count is checked.
    EXPECT_EQ(object.refs, 2u);
    CVariant result;
    ASSERT_EQ(VariantChangeType(result.ptr(), &holder.get(), 0, VT_R8), S_OK);
    EXPECT_EQ(result.get().dblVal, 42.0);
    // Without the flag the object supplies 42 through Invoke. With it the default property is not
    // asked, and an object alone has no number.
    EXPECT_EQ(VariantChangeType(result.ptr(), &holder.get(), VARIANT_NOVALUEPROP, VT_I4), DISP_E_TYPEMISMATCH);
    // An object converts to VT_UNKNOWN as an interface and not through its value, so result holds
    // a third reference.
    ASSERT_EQ(VariantChangeType(result.ptr(), &holder.get(), 0, VT_UNKNOWN), S_OK);
    EXPECT_EQ(object.refs, 3u);
  }
  EXPECT_EQ(object.refs, 1u);
}

TEST(VariantChangeType, NumberTextIgnoresTheProcessLocale) {
  const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
  if (german == nullptr) GTEST_SKIP() << "no locale with a decimal comma installed";
  CVariant result;
  const CVariant half(0.5);
  const HRESULT hr = VariantChangeType(result.ptr(), &half.get(), 0, VT_BSTR);
  // The locale belongs to the whole process, so it is set back before the assertion, which would
  // leave the function on failure and affect later tests.
  std::setlocale(LC_ALL, "C");
  ASSERT_EQ(hr, S_OK);
  EXPECT_EQ(std::u16string(result.get().bstrVal), u"0.5");
}

TEST(VariantCopy, StringsAndArraysAreDeep) {
  const CVariant text(std::u16string_view(u"a\0b", 3));
  CVariant copy(u"to be replaced");  // freed by the copy (leak check)
  ASSERT_EQ(VariantCopy(copy.ptr(), &text.get()), S_OK);
  EXPECT_NE(copy.get().bstrVal, text.get().bstrVal);
  EXPECT_TRUE(SameValue(copy.get(), text.get()));

  SAFEARRAY* psa = SafeArrayCreateVector(VT_BSTR, 0, 1);
  const LONG zero = 0;
  SafeArrayPutElement(psa, &zero, CBstr(u"elem").get());
  // The variant takes psa over, which is why this test has no SafeArrayDestroy.
  const CVariant array = CVariant::AttachArray(psa, VT_BSTR);
  CVariant arrayCopy;
  ASSERT_EQ(VariantCopy(arrayCopy.ptr(), &array.get()), S_OK);
  EXPECT_EQ(arrayCopy.vt(), VT_ARRAY | VT_BSTR);
  ASSERT_NE(arrayCopy.get().parray, psa);
  // The strings inside must differ as well, since two arrays sharing one BSTR would both free it.
  EXPECT_NE(static_cast<BSTR*>(arrayCopy.get().parray->pvData)[0], static_cast<BSTR*>(psa->pvData)[0]);

  const CVariant viaOwner = array;  // CVariant copies the same way
  EXPECT_NE(viaOwner.get().parray, psa);

  VARIANT bad;
  bad.vt = 0x0777;
  CVariant target;
  EXPECT_EQ(VariantCopy(target.ptr(), &bad), DISP_E_BADVARTYPE);
}

TEST(VariantCopy, IndirectCopiesTheReferredValue) {
  BSTR raw = SysAllocString(u"referred");
  VARIANT byref;
  byref.vt = VT_BYREF | VT_BSTR;
  byref.pbstrVal = &raw;
  CVariant plain;
  ASSERT_EQ(VariantCopy(plain.ptr(), &byref), S_OK);
  // A plain copy of a reference still points at raw, whereas VariantCopyInd below follows it and
  // makes a string of its own.
  EXPECT_EQ(plain.vt(), VT_BYREF | VT_BSTR);  // the reference itself
  CVariant value;
  ASSERT_EQ(VariantCopyInd(value.ptr(), &byref), S_OK);
  ASSERT_EQ(value.vt(), VT_BSTR);
  EXPECT_NE(value.get().bstrVal, raw);
  EXPECT_EQ(std::u16string(value.get().bstrVal), u"referred");
  plain.Clear();  // owns nothing
  SysFreeString(raw);
}

TEST(VariantClear, ReleasesInterfacesAndRefusesLockedArrays) {
  ValueObject object;
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  v.pdispVal = &object;
  // The pointer was stored by hand, so its reference has to be added by hand too. VariantClear
  // gives back exactly this one.
  object.AddRef();
  ASSERT_EQ(VariantClear(&v), S_OK);
  EXPECT_EQ(v.vt, VT_EMPTY);
  EXPECT_EQ(object.refs, 1u);

  CVariant copied;
  {
    const CVariant held(static_cast<IDispatch*>(&object));
    copied = held;
    // The three references are those of the test, held and copied. The end of the block drops one
    // and the Clear below another.
    EXPECT_EQ(object.refs, 3u);
  }
  copied.Clear();
  EXPECT_EQ(object.refs, 1u);

  SAFEARRAY* psa = SafeArrayCreateVector(VT_I4, 0, 2);
  VARIANT array;
  array.vt = VT_ARRAY | VT_I4;
  array.parray = psa;
  SafeArrayLock(psa);
  EXPECT_EQ(VariantClear(&array), DISP_E_ARRAYISLOCKED);
  // The failed clear leaves the array in the variant, so nothing is lost and the same call
  // succeeds after the unlock.
  EXPECT_EQ(array.parray, psa);
  SafeArrayUnlock(psa);
  EXPECT_EQ(VariantClear(&array), S_OK);
}

}  // namespace
