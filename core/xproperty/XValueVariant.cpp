/*
 * Converts property values to and from automation variants. On the way in, KxXValueFromVariant
 * unwraps the variant and lets the group code, not the variant's type, choose a converter, which
 * either fills the record or refuses. On the way out, KxXValueToVariant expands the value into a
 * record and picks the variant type from the code. Strings use the drawing's code page and handles
 * the system one, in both directions.
 */
#include "core/xproperty/XValueVariant.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "core/xproperty/XText.h"
#include "core/xproperty/XVariantShapes.h"
#include "platform/com/SafeArray.h"
#include "platform/win32/CodePage.h"

using namespace kxxvalue;

namespace {

// Handle texts keep at most 255 bytes.
constexpr size_t kMaxHandleBytes = 255;
// Texts handed out are cut to this many bytes and characters.
constexpr size_t kMaxTextOut = 255;

bool TextFromVariant(UINT codePage, const VARIANT& value, KxXValueRecord& record) {
  const BSTR text = kxxvariant::GetBSTR(value);
  // A null BSTR inside a string variant counts as empty text; null from any other type means there
  // was no text to get.
  if (text == nullptr && !kxxvariant::IsString(value)) return false;
  // Text needing more than 2049 bytes is refused as a whole, so SetText below never has to cut it.
  const auto bytes = KxXTextToBytes(codePage, {text ? text : u"", SysStringLen(text)}, kValueAreaSize - 1);
  if (!bytes) return false;
  record.SetText(*bytes);
  return true;
}

bool HandleFromVariant(const VARIANT& value, KxXValueRecord& record) {
  // Stricter than plain text: a number is not turned into a handle string.
  if (!kxxvariant::IsString(value)) return false;
  const BSTR text = kxxvariant::Unwrap(value).bstrVal;
  const auto bytes = KxXTextToBytes(CP_ACP, {text ? text : u"", SysStringLen(text)}, kMaxHandleBytes);
  if (!bytes) return false;
  record.SetText(*bytes);
  return true;
}

bool BytesFromVariant(const VARIANT& value, KxXValueRecord& record) {
  const VARTYPE vt = value.vt;
  SAFEARRAY* array = nullptr;
  // The type must match exactly, as 8-bit elements, signed or unsigned, held directly or by
  // reference. Any other array is refused instead of being reinterpreted as bytes.
  if (vt == (VT_ARRAY | VT_I1) || vt == (VT_ARRAY | VT_UI1)) {
    array = value.parray;
  } else if (vt == (VT_BYREF | VT_ARRAY | VT_I1) || vt == (VT_BYREF | VT_ARRAY | VT_UI1)) {
    array = value.pparray != nullptr ? *value.pparray : nullptr;
  } else {
    return false;
  }
  if (array == nullptr || SafeArrayGetDim(array) != 1) return false;
  // Bounds need not start at 0: 1 to 5 gives 5 - 1 + 1 = 5 elements, and an empty array with upper
  // = lower - 1 gives 0. Arrays above 127 elements are stored with their first 127.
  LONG lower = 0, upper = -1;
  if (FAILED(SafeArrayGetLBound(array, 1, &lower)) || FAILED(SafeArrayGetUBound(array, 1, &upper))) return false;
  // Counted in full width: a 16-bit count would wrap for large arrays and
  // store a few bytes of an arbitrary length.
  const LONGLONG count = std::clamp<LONGLONG>(static_cast<LONGLONG>(upper) - lower + 1, 0, kMaxBinaryBytes);
  void* data = nullptr;
  if (count > 0 && (FAILED(SafeArrayAccessData(array, &data)) || data == nullptr)) return false;
  record.SetBytes(static_cast<const BYTE*>(data), static_cast<int>(count));
  // data stays null for an empty array, which was never locked, so the unlock depends on it.
  if (data != nullptr) SafeArrayUnaccessData(array);
  return true;
}

// The value of a whole-number variant: VT_I2, VT_BOOL or VT_I4.
std::optional<LONG> WholeNumberOf(const VARIANT& value) {
  // A VT_BOOL shares its storage with iVal, so a true value arrives as VARIANT_TRUE, which is -1
  // and not 1.
  if (value.vt == VT_I2 || value.vt == VT_BOOL) return value.iVal;
  if (value.vt == VT_I4) return value.lVal;
  return std::nullopt;
}

bool RealFromVariant(const VARIANT& value, KxXValueRecord& record) {
  // The whole number, if there is one, widens to double without loss; the tests below fill in the
  // floating types.
  std::optional<double> real = WholeNumberOf(value);
  if (value.vt == VT_R4) real = value.fltVal;
  if (value.vt == VT_R8) real = value.dblVal;
  if (real) record.SetReal(*real);
  return real.has_value();
}

bool IntegerFromVariant(const VARIANT& value, KxXValueRecord& record) {
  std::optional<LONG> integer = WholeNumberOf(value);
  if (value.vt == VT_R4) {
    // Truncated toward zero; a float outside the i32 range (or NaN) is no integer.
    const double truncated = std::trunc(static_cast<double>(value.fltVal));
    // The comparison is made in double, which holds both LONG limits exactly. In float the upper
    // limit would round to 2147483648 and let that value through to an overflowing cast. Within
    // range, 2.9 becomes 2 and -2.9 becomes -2.
    if (truncated >= std::numeric_limits<LONG>::min() && truncated <= std::numeric_limits<LONG>::max()) {
      integer = static_cast<LONG>(truncated);
    }
  }
  if (integer) record.SetInteger(*integer);
  return integer.has_value();
}

CVariant BytesToVariant(const KxXValueRecord& record) {
  // A zero count still produces an array, with no elements, so empty binary data differs from the
  // empty variant returned when there is no value.
  const auto count = static_cast<ULONG>(std::max<SHORT>(record.byteCount, 0));
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, count);
  if (array == nullptr) return CVariant();
  void* data = nullptr;
  if (count > 0 && SUCCEEDED(SafeArrayAccessData(array, &data))) {
    std::memcpy(data, record.area.data(), count);
    SafeArrayUnaccessData(array);
  }
  return CVariant::AttachArray(array, VT_UI1);
}

}  // namespace

// The converters touch the record only on success, and the code is set last. After a false return
// the record is therefore still cleared, with code 0.
bool KxXValueFromVariant(UINT drawingCodePage, DWORD code, const VARIANT& variant, KxXValueRecord& record) {
  record.Clear();
  const VARIANT& value = kxxvariant::Unwrap(variant);
  bool converted = false;
  if (code == XD_STRING) {
    converted = TextFromVariant(drawingCodePage, value, record);
  } else if (code == XD_BINDATA) {
    converted = BytesFromVariant(value, record);
  } else if (code == XD_OBJHANDLE) {
    converted = HandleFromVariant(value, record);
  } else if (IsPointKind(code)) {
    const auto point = kxxvariant::ToPoint(value);
    if (point) record.SetPoint(*point);
    converted = point.has_value();
  } else if (IsRealKind(code)) {
    converted = RealFromVariant(value, record);
  } else if (IsIntegerKind(code)) {
    converted = IntegerFromVariant(value, record);
  }
  if (converted) record.code = code;
  return converted;
}

CVariant KxXValueToVariant(const std::optional<KxXValue>& value, UINT drawingCodePage) {
  KxXValueRecord record;
  // Both a missing value and one whose code is no value kind come out as an empty variant.
  if (!value || !value->ToRecord(record)) return CVariant();
  const DWORD code = record.code;
  if (code == XD_STRING) {
    // The cut is made on bytes before decoding and on characters after it, so both limits hold.
    // Handles below are handed out without this cut.
    const std::string_view text = record.Text().substr(0, kMaxTextOut);
    std::u16string wide = KxXBytesToText(drawingCodePage, text);
    if (wide.size() > kMaxTextOut) wide.resize(kMaxTextOut);
    return CVariant(std::u16string_view(wide));
  }
  if (code == XD_OBJHANDLE) return CVariant(std::u16string_view(KxXBytesToText(CP_ACP, record.Text())));
  if (code == XD_BINDATA) return BytesToVariant(record);
  if (IsPointKind(code)) return kxxvariant::FromPoint(record.Point());
  if (IsRealKind(code)) return CVariant(record.Real());
  // XD_INT and XD_LONG are what remains here, since ToRecord has already turned away codes that
  // are no value kind; both leave as a LONG.
  return CVariant(static_cast<LONG>(record.Integer()));
}
