#include "core/xproperty/XValueVariant.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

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
  if (text == nullptr && !kxxvariant::IsString(value)) return false;
  const auto bytes = KxXTextToBytes(codePage, {text ? text : u"", SysStringLen(text)}, kValueAreaSize - 1);
  if (!bytes) return false;
  record.SetText(*bytes);
  return true;
}

bool HandleFromVariant(const VARIANT& value, KxXValueRecord& record) {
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
  if (vt == (VT_ARRAY | VT_I1) || vt == (VT_ARRAY | VT_UI1)) {
    array = value.parray;
  } else if (vt == (VT_BYREF | VT_ARRAY | VT_I1) || vt == (VT_BYREF | VT_ARRAY | VT_UI1)) {
    array = value.pparray != nullptr ? *value.pparray : nullptr;
  } else {
    return false;
  }
  if (array == nullptr || SafeArrayGetDim(array) != 1) return false;
  LONG lower = 0, upper = -1;
  if (FAILED(SafeArrayGetLBound(array, 1, &lower)) || FAILED(SafeArrayGetUBound(array, 1, &upper))) return false;
  // Counted in full width: a 16-bit count would wrap for large arrays and
  // store a few bytes of an arbitrary length.
  const LONGLONG count = std::clamp<LONGLONG>(static_cast<LONGLONG>(upper) - lower + 1, 0, kMaxBinaryBytes);
  void* data = nullptr;
  if (count > 0 && (FAILED(SafeArrayAccessData(array, &data)) || data == nullptr)) return false;
  record.SetBytes(static_cast<const BYTE*>(data), static_cast<int>(count));
  if (data != nullptr) SafeArrayUnaccessData(array);
  return true;
}

bool RealFromVariant(const VARIANT& value, KxXValueRecord& record) {
  switch (value.vt) {
    case VT_I2:
    case VT_BOOL:
      record.SetReal(value.iVal);
      return true;
    case VT_I4:
      record.SetReal(value.lVal);
      return true;
    case VT_R4:
      record.SetReal(value.fltVal);
      return true;
    case VT_R8:
      record.SetReal(value.dblVal);
      return true;
    default:
      return false;
  }
}

bool IntegerFromVariant(const VARIANT& value, KxXValueRecord& record) {
  switch (value.vt) {
    case VT_I2:
    case VT_BOOL:
      record.SetInteger(value.iVal);
      return true;
    case VT_I4:
      record.SetInteger(value.lVal);
      return true;
    case VT_R4: {
      // Truncated toward zero; a float outside the i32 range (or NaN) is no integer.
      const double truncated = std::trunc(static_cast<double>(value.fltVal));
      if (!(truncated >= std::numeric_limits<LONG>::min() && truncated <= std::numeric_limits<LONG>::max()))
        return false;
      record.SetInteger(static_cast<LONG>(truncated));
      return true;
    }
    default:
      return false;
  }
}

CVariant BytesToVariant(const KxXValueRecord& record) {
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
  if (!value || !value->ToRecord(record)) return CVariant();
  const DWORD code = record.code;
  if (code == XD_STRING) {
    const std::string_view text = record.Text().substr(0, kMaxTextOut);
    std::u16string wide = KxXBytesToText(drawingCodePage, text);
    if (wide.size() > kMaxTextOut) wide.resize(kMaxTextOut);
    return CVariant(std::u16string_view(wide));
  }
  if (code == XD_OBJHANDLE) return CVariant(std::u16string_view(KxXBytesToText(CP_ACP, record.Text())));
  if (code == XD_BINDATA) return BytesToVariant(record);
  if (IsPointKind(code)) return kxxvariant::FromPoint(record.Point());
  if (IsRealKind(code)) return CVariant(record.Real());
  return CVariant(static_cast<LONG>(record.Integer()));
}
