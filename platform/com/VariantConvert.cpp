// VariantChangeType and the scalar conversions behind it.

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>

#include "platform/com/SafeArray.h"
#include "platform/com/Variant.h"

namespace {

// Every numeric source is read into one of these before it is written out.
struct Number {
  // Names which of the fields below holds the value; the others stay 0. Integers and currency keep
  // their own 64-bit field so that they need not pass through a double, which is exact for whole
  // numbers only up to 2^53.
  enum Kind { Signed, Unsigned, Real, Currency } kind = Signed;
  LONGLONG s = 0;       // Signed, and Currency (scaled by 10000)
  ULONGLONG u = 0;      // Unsigned
  double r = 0;         // Real
  bool single = false;  // Real that came from an R4: printed with 7 digits
};

constexpr double kTwo63 = 9223372036854775808.0;
constexpr double kTwo64 = 18446744073709551616.0;

// Works from the floor, so negative values follow the same rule: 2.5 has the even floor 2 and
// stays there, 3.5 goes up to 4, and -2.5 has the odd floor -3 and goes up to -2. NaN and
// infinities come out as they went in, and the callers' range checks have to refuse them.
double RoundHalfEven(double v) {
  const double floor = std::floor(v);
  const double diff = v - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// Currency scaled by 10000 to whole units, half to even.
LONGLONG RoundCurrency(LONGLONG scaled) {
  LONGLONG q = scaled / 10000;
  LONGLONG rem = scaled % 10000;
  // Division truncates toward zero, so a negative remainder is turned into a floor and a remainder
  // in 0..9999, which lets one test serve both signs. For -15000 (-1.5) q goes from -1 to -2 and
  // rem becomes 5000; q is even, so the result is -2.
  if (rem < 0) {
    rem += 10000;
    --q;
  }
  if (rem > 5000 || (rem == 5000 && (q % 2 != 0))) ++q;
  return q;
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f'; }

// The result is a view into the caller's characters and lives no longer than they do.
std::u16string_view Trim(std::u16string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Folds ASCII letters only, so the outcome does not depend on a locale.
bool EqualsNoCase(std::u16string_view text, std::u16string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t a = text[i];
    char16_t b = word[i];
    if (a >= u'a' && a <= u'z') a = static_cast<char16_t>(a - 32);
    if (b >= u'a' && b <= u'z') b = static_cast<char16_t>(b - 32);
    if (a != b) return false;
  }
  return true;
}

// Text in the "C" locale: an optional sign, digits with an optional point, an
// optional exponent. Independent of the process locale.
HRESULT ParseNumber(BSTR text, Number* out) {
  const std::u16string_view trimmed = Trim({text ? text : u"", SysStringLen(text)});
  std::string ascii;
  for (char16_t c : trimmed) {
    const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' || c == u'+' || c == u'-';
    // Filtering first keeps out words such as "inf" and "nan", which from_chars would accept as
    // reals, and makes the narrowing to char lossless.
    if (!allowed) return DISP_E_TYPEMISMATCH;
    ascii.push_back(static_cast<char>(c));
  }
  std::string_view digits = ascii;
  // from_chars takes a leading minus but no plus, so a plus is dropped here. In "+-5" it stays, so
  // that the text is refused instead of being read as -5.
  if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') digits.remove_prefix(1);
  // An empty or all-blank string is not a number, unlike VT_EMPTY, which ReadNumber takes as 0.
  if (digits.empty()) return DISP_E_TYPEMISMATCH;
  const char* first = digits.data();
  const char* last = digits.data() + digits.size();

  LONGLONG s = 0;
  // Whole numbers are tried as integers before reals so that all 64 bits survive. "12.5" parses as
  // 12 but stops at the point, so sEnd is not last and the text goes on to the real parse.
  auto [sEnd, sErr] = std::from_chars(first, last, s);
  if (sErr == std::errc() && sEnd == last) {
    *out = Number{Number::Signed, s, 0, 0, false};
    return S_OK;
  }
  // Catches the upper half of the unsigned range: "9223372036854775808" is one too large for
  // LONGLONG but fits ULONGLONG. Anything larger still, such as "18446744073709551616", ends up as
  // a real.
  if (sErr == std::errc::result_out_of_range && digits.front() != '-') {
    ULONGLONG u = 0;
    auto [uEnd, uErr] = std::from_chars(first, last, u);
    if (uErr == std::errc() && uEnd == last) {
      *out = Number{Number::Unsigned, 0, u, 0, false};
      return S_OK;
    }
  }
  double r = 0;
  auto [rEnd, rErr] = std::from_chars(first, last, r, std::chars_format::general);
  // The end is checked before the range, so malformed text is a type mismatch whatever its size:
  // "1e" stops after the 1 and fails here, while "1e400" is consumed whole and becomes an overflow
  // below.
  if (rEnd != last) return DISP_E_TYPEMISMATCH;
  if (rErr == std::errc::result_out_of_range) return DISP_E_OVERFLOW;
  if (rErr != std::errc()) return DISP_E_TYPEMISMATCH;
  *out = Number{Number::Real, 0, 0, r, false};
  return S_OK;
}

// The numeric types a VARIANT carries by value, each with its payload field.
template <VARTYPE Vt, auto Field>
struct Slot {
  static constexpr VARTYPE vt = Vt;
  static constexpr auto field = Field;
};
using NumericSlots =
    std::tuple<Slot<VT_I1, &VARIANT::cVal>, Slot<VT_I2, &VARIANT::iVal>, Slot<VT_I4, &VARIANT::lVal>,
               Slot<VT_INT, &VARIANT::intVal>, Slot<VT_I8, &VARIANT::llVal>, Slot<VT_BOOL, &VARIANT::boolVal>,
               Slot<VT_UI1, &VARIANT::bVal>, Slot<VT_UI2, &VARIANT::uiVal>, Slot<VT_UI4, &VARIANT::ulVal>,
               Slot<VT_UINT, &VARIANT::uintVal>, Slot<VT_UI8, &VARIANT::ullVal>, Slot<VT_R4, &VARIANT::fltVal>,
               Slot<VT_R8, &VARIANT::dblVal>, Slot<VT_DATE, &VARIANT::date>, Slot<VT_CY, &VARIANT::cyVal>>;

// Calls use with the slot of vt; false when vt is not numeric.
template <class Use>
bool WithNumericSlot(VARTYPE vt, Use&& use) {
  // The fold over || stops at the first slot whose type matches; the comma expression turns the
  // call of use into true. Each slot type carries its field as a constant, so use is compiled once
  // per payload type and picks the matching ToNumber or FromNumber overload.
  return std::apply([&](auto... slot) { return ((slot.vt == vt && (use(slot), true)) || ...); }, NumericSlots{});
}

// The platform's char is read as the signed byte VT_I1 stands for.
template <class T>
using IntegerOf = std::conditional_t<std::is_same_v<T, char>, signed char, T>;

template <std::integral T>
Number ToNumber(T value) {
  // Unsigned values go into u, so a VT_UI8 above the LONGLONG maximum is not taken for a negative
  // number.
  if constexpr (std::is_signed_v<IntegerOf<T>>)
    return Number{Number::Signed, static_cast<IntegerOf<T>>(value), 0, 0, false};
  else
    return Number{Number::Unsigned, 0, value, 0, false};
}
Number ToNumber(float value) { return Number{Number::Real, 0, 0, value, true}; }
Number ToNumber(double value) { return Number{Number::Real, 0, 0, value, false}; }
Number ToNumber(CY value) { return Number{Number::Currency, value.int64, 0, 0, false}; }

// Reads a plain value of any numeric type, or text. VT_EMPTY counts as 0; types without a slot,
// such as VT_NULL and VT_ERROR, are a mismatch.
HRESULT ReadNumber(const VARIANT& v, Number* out) {
  if (v.vt == VT_BSTR) return ParseNumber(v.bstrVal, out);
  if (v.vt == VT_EMPTY) {
    *out = Number{};
    return S_OK;
  }
  const bool numeric = WithNumericSlot(v.vt, [&](auto slot) { *out = ToNumber(v.*slot.field); });
  return numeric ? S_OK : DISP_E_TYPEMISMATCH;
}

// Integers beyond 2^53 may lose their last digits here: 9007199254740993 becomes 9007199254740992.
double AsDouble(const Number& n) {
  switch (n.kind) {
    case Number::Signed:
      return static_cast<double>(n.s);
    case Number::Unsigned:
      return static_cast<double>(n.u);
    case Number::Currency:
      return static_cast<double>(n.s) / 10000.0;
    case Number::Real:
      break;
  }
  return n.r;
}

// Tests the stored value without rounding, so a currency of 0.0001 and a real of 0.3 are both
// nonzero, and so is NaN.
bool IsZero(const Number& n) {
  switch (n.kind) {
    case Number::Signed:
    case Number::Currency:
      return n.s == 0;
    case Number::Unsigned:
      return n.u == 0;
    case Number::Real:
      break;
  }
  return n.r == 0;
}

// The integer value of n (rounded half to even) if it lies in [lo, hi]; T is
// LONGLONG or ULONGLONG.
template <class T>
HRESULT ToInteger(const Number& n, T lo, T hi, T* out) {
  constexpr bool kSigned = std::is_signed_v<T>;
  T v = 0;
  switch (n.kind) {
    case Number::Signed:
    case Number::Currency: {
      const LONGLONG s = n.kind == Number::Signed ? n.s : RoundCurrency(n.s);
      // Must come before the cast: -1 would wrap to the largest ULONGLONG and pass the range check
      // at the end for VT_UI8.
      if (!kSigned && s < 0) return DISP_E_OVERFLOW;
      v = static_cast<T>(s);
      break;
    }
    case Number::Unsigned:
      if (n.u > static_cast<ULONGLONG>(hi)) return DISP_E_OVERFLOW;
      v = static_cast<T>(n.u);
      break;
    case Number::Real: {
      const double r = RoundHalfEven(n.r);
      // The upper bounds are exclusive powers of two because the largest 64-bit integers have no
      // exact double. The test runs on the rounded value and before the cast, which is undefined
      // outside the range. -0.5 rounds to 0 and so still fits an unsigned type.
      if (!(r >= (kSigned ? -kTwo63 : 0) && r < (kSigned ? kTwo63 : kTwo64))) return DISP_E_OVERFLOW;  // NaN too
      v = static_cast<T>(r);
      break;
    }
  }
  // The tests above only ensure that the value fits in 64 bits; this one applies the narrower
  // target's limits, such as 255 for VT_UI1.
  if (v < lo || v > hi) return DISP_E_OVERFLOW;
  *out = v;
  return S_OK;
}

HRESULT ToCurrency(const Number& n, LONGLONG* scaled) {
  // The largest whole amount that can be scaled, 922337203685477. The same bound serves negative
  // amounts, since one unit further down no longer fits in a LONGLONG either.
  constexpr LONGLONG kMax = std::numeric_limits<LONGLONG>::max() / 10000;
  switch (n.kind) {
    case Number::Currency:
      *scaled = n.s;
      return S_OK;
    case Number::Signed:
      if (n.s > kMax || n.s < -kMax) return DISP_E_OVERFLOW;
      *scaled = n.s * 10000;
      return S_OK;
    case Number::Unsigned:
      if (n.u > static_cast<ULONGLONG>(kMax)) return DISP_E_OVERFLOW;
      *scaled = static_cast<LONGLONG>(n.u) * 10000;
      return S_OK;
    case Number::Real:
      break;
  }
  // Scaled before rounding, so four decimals are kept: 0.03125 becomes 312.5, then 312, which is
  // 0.0312.
  const double r = RoundHalfEven(n.r * 10000.0);
  if (!(r >= -kTwo63 && r < kTwo63)) return DISP_E_OVERFLOW;
  *scaled = static_cast<LONGLONG>(r);
  return S_OK;
}

// n written into the payload of its type; DISP_E_OVERFLOW outside its range.
template <std::integral T>
HRESULT FromNumber(const Number& n, T* out) {
  using Limits = std::numeric_limits<IntegerOf<T>>;
  // Computed in the 64-bit type of the target's signedness and narrowed afterwards. On failure v
  // is still 0 and is stored in out all the same, so callers must check the result before using
  // the payload.
  std::conditional_t<Limits::is_signed, LONGLONG, ULONGLONG> v = 0;
  const HRESULT hr = ToInteger<decltype(v)>(n, Limits::min(), Limits::max(), &v);
  *out = static_cast<T>(v);
  return hr;
}
HRESULT FromNumber(const Number& n, float* out) {
  const double d = AsDouble(n);
  *out = static_cast<float>(d);
  // Only a finite value beyond the float range is an overflow; infinities and NaN pass through.
  return std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max() ? DISP_E_OVERFLOW : S_OK;
}
HRESULT FromNumber(const Number& n, double* out) {
  *out = AsDouble(n);
  return S_OK;
}
HRESULT FromNumber(const Number& n, CY* out) { return ToCurrency(n, &out->int64); }

// digits counts significant digits, not decimals, and trailing zeros are dropped: with 15 digits
// 0.5 gives "0.5" and 1e20 gives "1E+20".
std::string FormatReal(double r, int digits) {
  if (r == 0) return "0";  // also -0
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::general, digits);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::string FormatCurrency(LONGLONG scaled) {
  const bool negative = scaled < 0;
  // Negated as unsigned because the smallest LONGLONG has no positive counterpart.
  const ULONGLONG magnitude = negative ? 0 - static_cast<ULONGLONG>(scaled) : static_cast<ULONGLONG>(scaled);
  std::string text;
  if (negative) text.push_back('-');
  text.append(std::to_string(magnitude / 10000));
  ULONGLONG fraction = magnitude % 10000;
  if (fraction != 0) {
    std::string tail = std::to_string(fraction);
    // Restores the leading zeros that to_string drops. For -10500 the fraction is 500, padded to
    // "0500" and then trimmed to "05", giving "-1.05". The trimming ends because the fraction is
    // not 0.
    tail.insert(0, 4 - tail.size(), '0');
    while (tail.back() == '0') tail.pop_back();
    text.push_back('.');
    text.append(tail);
  }
  return text;
}

// Widens character by character, which is right only for ASCII input. The new string belongs to
// the caller.
HRESULT MakeBstr(const std::string& ascii, BSTR* out) {
  std::u16string wide(ascii.begin(), ascii.end());
  *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT NumberToText(const Number& n, BSTR* out) {
  switch (n.kind) {
    case Number::Signed:
      return MakeBstr(std::to_string(n.s), out);
    case Number::Unsigned:
      return MakeBstr(std::to_string(n.u), out);
    case Number::Currency:
      return MakeBstr(FormatCurrency(n.s), out);
    case Number::Real:
      break;
  }
  // An R4 holds about 7 digits: 0.1 stored as a float would show as 0.100000001490116 with 15.
  return MakeBstr(FormatReal(n.r, n.single ? 7 : 15), out);
}

// Converts a plain scalar (no reference, no array, no object) into result.
HRESULT ConvertScalar(const VARIANT& value, VARTYPE vt, VARIANT* result) {
  // Comes before the check for NULL and ERROR, so these too convert to VT_EMPTY.
  if (vt == VT_EMPTY) {
    *result = VARIANT{};
    return S_OK;
  }
  if (value.vt == VT_NULL || value.vt == VT_ERROR || vt == VT_NULL || vt == VT_ERROR) return DISP_E_TYPEMISMATCH;

  if (vt == VT_BSTR) {
    VARIANT out;
    out.vt = VT_BSTR;
    if (value.vt == VT_BOOL) {
      const HRESULT hr = MakeBstr(value.boolVal ? "True" : "False", &out.bstrVal);
      if (FAILED(hr)) return hr;
    } else if (value.vt == VT_EMPTY) {
      // Handled apart from the numbers because ReadNumber would take VT_EMPTY as 0 and give "0"
      // instead of an empty string.
      out.bstrVal = SysAllocStringLen(u"", 0);
      if (out.bstrVal == nullptr) return E_OUTOFMEMORY;
    } else {
      Number n;
      HRESULT hr = ReadNumber(value, &n);
      if (FAILED(hr)) return hr;
      hr = NumberToText(n, &out.bstrVal);
      if (FAILED(hr)) return hr;
    }
    *result = out;
    return S_OK;
  }

  // Only the two words are settled here. Other text goes on to the number path, where "0" gives
  // false, "2" gives true and "yes" is a mismatch.
  if (vt == VT_BOOL && value.vt == VT_BSTR) {
    const std::u16string_view text = Trim({value.bstrVal ? value.bstrVal : u"", SysStringLen(value.bstrVal)});
    if (EqualsNoCase(text, u"True") || EqualsNoCase(text, u"False")) {
      VARIANT out;
      out.vt = VT_BOOL;
      out.boolVal = EqualsNoCase(text, u"True") ? VARIANT_TRUE : VARIANT_FALSE;
      *result = out;
      return S_OK;
    }
  }

  Number n;
  HRESULT hr = ReadNumber(value, &n);
  if (FAILED(hr)) return hr;
  VARIANT out;
  out.vt = vt;
  // VT_BOOL has a numeric slot too, but writing through it would store 2 as 2 instead of
  // VARIANT_TRUE and overflow for 70000.
  if (vt == VT_BOOL)
    out.boolVal = IsZero(n) ? VARIANT_FALSE : VARIANT_TRUE;
  else if (!WithNumericSlot(vt, [&](auto slot) { hr = FromNumber(n, &(out.*slot.field)); }))
    return DISP_E_TYPEMISMATCH;
  if (FAILED(hr)) return hr;
  *result = out;
  return S_OK;
}

bool IsObject(VARTYPE vt) { return vt == VT_DISPATCH || vt == VT_UNKNOWN; }

HRESULT Convert(const VARIANT& source, USHORT flags, VARTYPE vt, VARIANT* result, int depth);

// An object converts to another interface by asking for it, and to a value
// through its default property.
HRESULT ConvertObject(const VARIANT& value, USHORT flags, VARTYPE vt, VARIANT* result, int depth) {
  if (vt == VT_EMPTY) {
    *result = VARIANT{};
    return S_OK;
  }
  if (IsObject(vt)) {
    VARIANT out;
    out.vt = vt;
    // A null object converts to a null pointer of the other interface type and succeeds. Otherwise
    // the reference that QueryInterface hands out passes to result.
    if (value.punkVal != nullptr) {
      const IID& iid = vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown;
      void* object = nullptr;
      const HRESULT hr = value.punkVal->QueryInterface(iid, &object);
      if (FAILED(hr)) return hr;
      out.punkVal = static_cast<IUnknown*>(object);
    }
    *result = out;
    return S_OK;
  }
  // A default property may itself be an object, so the depth limit ends chains and cycles: with
  // depth starting at 0, at most five properties are read in a row. A VT_UNKNOWN object is not
  // asked for IDispatch here.
  if (value.vt != VT_DISPATCH || value.pdispVal == nullptr || (flags & VARIANT_NOVALUEPROP) || depth > 4)
    return DISP_E_TYPEMISMATCH;
  DISPPARAMS none;
  // Owns whatever the property call returns and frees it on leaving. That is sound because Convert
  // never lets its result share the source's payload.
  CVariant property;
  const HRESULT hr = value.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none,
                                            property.ptr(), nullptr, nullptr);
  if (FAILED(hr)) return hr;
  return Convert(property.get(), flags, vt, result, depth + 1);
}

HRESULT Convert(const VARIANT& source, USHORT flags, VARTYPE vt, VARIANT* result, int depth) {
  VARIANT value;
  // value only borrows the payload of source, so it must not be cleared, and whatever reaches
  // result has to be a copy of its own.
  const HRESULT hr = DereferenceVariant(source, &value);
  if (FAILED(hr)) return hr;
  // Tested before the array and object rules, so an array of the same element type is deep-copied,
  // while an I2 array asked for as an I4 array is refused below.
  if (value.vt == vt) {
    VARIANT copy;
    const HRESULT copied = VariantCopy(&copy, &value);
    if (SUCCEEDED(copied)) *result = copy;
    return copied;
  }
  // Also refuses an object asked for as an array, without reading its default property.
  if ((value.vt & VT_ARRAY) || (vt & VT_ARRAY)) {
    if (vt == VT_EMPTY) {
      *result = VARIANT{};
      return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
  }
  if (IsObject(value.vt)) return ConvertObject(value, flags, vt, result, depth);
  if (IsObject(vt)) return DISP_E_TYPEMISMATCH;
  return ConvertScalar(value, vt, result);
}

// The Var*From* conversions that every value of From survives.
template <class From, class To>
HRESULT WidenTo(From in, To* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = in;
  return S_OK;
}

// A real rounded half to even into a signed type; DISP_E_OVERFLOW outside
// its range.
template <class To>
HRESULT RealToSigned(double in, To* out) {
  // The null check has to be made here, as FromNumber writes through its pointer unconditionally.
  if (out == nullptr) return E_INVALIDARG;
  // A local takes the result because FromNumber stores 0 on overflow; this way out keeps its old
  // value on failure.
  To v = 0;
  const HRESULT hr = FromNumber(ToNumber(in), &v);
  if (SUCCEEDED(hr)) *out = v;
  return hr;
}

}  // namespace

HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* source, USHORT flags, VARTYPE vt) {
  if (dest == nullptr || source == nullptr) return E_INVALIDARG;
  if (!IsValidVariantType(source->vt)) return DISP_E_BADVARTYPE;
  // A conversion creates a value, so a reference cannot be its target. Array types pass here and
  // are settled in Convert.
  if ((vt & VT_BYREF) || vt == VT_VARIANT || !IsValidVariantType(vt)) return DISP_E_BADVARTYPE;
  VARIANT result;
  const HRESULT hr = Convert(*source, flags, vt, &result, 0);
  if (FAILED(hr)) return hr;
  // dest may be source: cleared only now that the result stands on its own.
  return ReplaceVariant(dest, result);
}

// The LCID has no effect: text and numbers convert by the same fixed rules for any locale passed.
HRESULT VariantChangeTypeEx(VARIANTARG* dest, const VARIANTARG* source, LCID, USHORT flags, VARTYPE vt) {
  return VariantChangeType(dest, source, flags, vt);
}

HRESULT VarR8FromI2(SHORT in, double* out) { return WidenTo(in, out); }

HRESULT VarR8FromI4(LONG in, double* out) { return WidenTo(in, out); }

HRESULT VarR8FromR4(float in, double* out) { return WidenTo(in, out); }

HRESULT VarR8FromCy(CY in, double* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = static_cast<double>(in.int64) / 10000.0;
  return S_OK;
}

HRESULT VarI4FromR8(double in, LONG* out) { return RealToSigned(in, out); }

HRESULT VarI2FromR8(double in, SHORT* out) { return RealToSigned(in, out); }

HRESULT VarCyFromR8(double in, CY* out) {
  if (out == nullptr) return E_INVALIDARG;
  // ToCurrency writes only on success, so out can be passed directly and is left alone on
  // overflow.
  return ToCurrency(ToNumber(in), &out->int64);
}
