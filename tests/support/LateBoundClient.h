#pragma once

// A late-bound client for tests: calls an object's members by name, as a
// script would, and keeps every result and text argument it made until Clear
// (or its own end), so that a test reads results without releasing each one.

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"

namespace quarn::test {

class LateBoundClient {
 public:
  LateBoundClient() = default;
  LateBoundClient(const LateBoundClient&) = delete;
  LateBoundClient& operator=(const LateBoundClient&) = delete;
  ~LateBoundClient() { Clear(); }

  // Releases what the calls handed out (before the objects' counts are checked).
  void Clear() {
    for (VARIANT& v : m_held) VariantClear(&v);
    m_held.clear();
  }

  static DISPID IdOf(IDispatch& object, const char16_t* name) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    DISPID id = 12345;
    EXPECT_EQ(object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK) << CString(name).ToUtf8();
    return id;
  }

  // Calls name with args in source order; expected says whether the call is
  // to succeed (a failing member arrives as DISP_E_EXCEPTION).
  VARIANT Call(IDispatch& object, const char16_t* name, WORD flags, std::vector<VARIANT> args = {},
               HRESULT expected = S_OK) {
    std::vector<VARIANT> reversed(args.rbegin(), args.rend());
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    if (flags == DISPATCH_PROPERTYPUT) {
      params.rgdispidNamedArgs = &named;
      params.cNamedArgs = 1;
    }
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = object.Invoke(IdOf(object, name), IID_NULL, 0, flags, &params, &result, nullptr, nullptr);
    EXPECT_EQ(hr == S_OK, expected == S_OK) << CString(name).ToUtf8() << " " << hr;
    m_held.push_back(result);
    return result;
  }
  VARIANT Get(IDispatch& object, const char16_t* name, std::vector<VARIANT> args = {}) {
    return Call(object, name, DISPATCH_PROPERTYGET, std::move(args));
  }
  VARIANT Method(IDispatch& object, const char16_t* name, std::vector<VARIANT> args = {}) {
    return Call(object, name, DISPATCH_METHOD, std::move(args));
  }

  static VARIANT Long(LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
  }
  static VARIANT Double(double value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
  }
  // Kept with the results.
  VARIANT Text(const char16_t* text) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(text);
    m_held.push_back(v);
    return v;
  }

  static CString TextOf(const VARIANT& v) {
    EXPECT_EQ(v.vt, VT_BSTR);
    return v.vt == VT_BSTR ? CString(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal))) : CString();
  }
  static bool IsNull(const VARIANT& v) { return v.vt == VT_EMPTY || (v.vt == VT_DISPATCH && v.pdispVal == nullptr); }

 private:
  std::vector<VARIANT> m_held;
};

}  // namespace quarn::test
