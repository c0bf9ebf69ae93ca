#include "core/variant/VariantScalar.h"

bool VariantToDouble(const VARIANT& value, double& out) {
  out = 0.0;
  VARIANT plain;
  if (FAILED(DereferenceVariant(value, &plain))) return false;
  switch (plain.vt) {
    case VT_I2:
      out = plain.iVal;
      return true;
    case VT_I4:
      out = plain.lVal;
      return true;
    case VT_R4:
      out = plain.fltVal;
      return true;
    case VT_R8:
      out = plain.dblVal;
      return true;
    case VT_CY: {
      double converted = 0.0;
      if (FAILED(VarR8FromCy(plain.cyVal, &converted))) return false;
      out = converted;
      return true;
    }
    default:
      return false;
  }
}

namespace {

// The string VARIANT itself, or the one a by-reference VARIANT points at.
const VARIANT* StringVariant(const VARIANT& value) {
  if (value.vt == VT_BSTR) return &value;
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal != nullptr && value.pvarVal->vt == VT_BSTR) {
    return value.pvarVal;
  }
  return nullptr;
}

}  // namespace

bool IsVariantString(const VARIANT& value) { return StringVariant(value) != nullptr; }

BSTR VariantGetBSTR(const VARIANT& value) {
  const VARIANT* text = StringVariant(value);
  return text ? text->bstrVal : nullptr;
}

CString VariantToString(const VARIANT& value) {
  const BSTR text = VariantGetBSTR(value);
  if (text == nullptr) return CString();
  return CString(std::u16string_view(text, SysStringLen(text)));
}

bool VariantEqualsNoCase(const VARIANT& value, const char16_t* text) {
  if (!IsVariantString(value)) return false;
  return VariantToString(value).CompareNoCase(text ? text : u"") == 0;
}
