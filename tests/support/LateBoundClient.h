#pragma once

// Late-bound calls for tests: an object's members by name, as a script
// would call them. The free functions make one call each; LateBoundClient
// also keeps every result and text argument it made until Clear (or its own
// end), so that a test reads results without releasing each one.

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "platform/com/Bstr.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Variant.h"
#include "platform/mfc/String.h"

namespace quarn::test {

// The member's dispatch id; a name the object does not know fails the test.
inline DISPID IdOf(IDispatch& object, const char16_t* name) {
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  DISPID id = DISPID_UNKNOWN;
  EXPECT_EQ(object.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), S_OK)
      << "no member named " << CString(name).ToUtf8();
  return id;
}

// Calls name with args (the caller's, not taken over) in source order; a
// put's value goes under DISPID_PROPERTYPUT. The result, when asked for,
// lands in *result, an out value (whatever it held is not read).
inline HRESULT InvokeByNameRaw(IDispatch& object, const char16_t* name, WORD flags, const std::vector<VARIANT>& args,
                               VARIANT* result = nullptr) {
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPID put = DISPID_PROPERTYPUT;
  const bool isPut = flags == DISPATCH_PROPERTYPUT || flags == DISPATCH_PROPERTYPUTREF;
  DISPPARAMS params{reversed.data(), isPut ? &put : nullptr, static_cast<UINT>(reversed.size()), isPut ? 1u : 0u};
  if (result) VariantInit(result);
  return object.Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, nullptr, nullptr);
}

// A call that must succeed; its result is the caller's to clear.
inline VARIANT ResultByName(IDispatch& object, const char16_t* name, WORD flags,
                            const std::vector<VARIANT>& args = {}) {
  VARIANT result;
  EXPECT_EQ(InvokeByNameRaw(object, name, flags, args, &result), S_OK) << CString(name).ToUtf8();
  return result;
}

// The same with arguments the call owns.
inline HRESULT InvokeByName(IDispatch& object, const char16_t* name, WORD flags, const std::vector<CVariant>& args,
                            VARIANT* result = nullptr) {
  std::vector<VARIANT> views;
  for (const CVariant& arg : args) views.push_back(arg.get());
  return InvokeByNameRaw(object, name, flags, views, result);
}

// A property (or a method with a result) read by name; the call must succeed.
inline CVariant GetByName(IDispatch& object, const char16_t* name, const std::vector<CVariant>& args = {}) {
  CVariant result;
  EXPECT_EQ(InvokeByName(object, name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, args, result.out()), S_OK)
      << CString(name).ToUtf8();
  return result;
}

inline HRESULT PutByName(IDispatch& object, const char16_t* name, const CVariant& value) {
  return InvokeByNameRaw(object, name, DISPATCH_PROPERTYPUT, {value.get()});
}

inline HRESULT MethodByName(IDispatch& object, const char16_t* name, const std::vector<CVariant>& args = {},
                            VARIANT* result = nullptr) {
  return InvokeByName(object, name, DISPATCH_METHOD, args, result);
}

// The same through a pointer, as tests hold interfaces.
inline DISPID IdOf(IDispatch* object, const char16_t* name) { return IdOf(*object, name); }
inline HRESULT InvokeByName(IDispatch* object, const char16_t* name, WORD flags, const std::vector<CVariant>& args,
                            VARIANT* result = nullptr) {
  return InvokeByName(*object, name, flags, args, result);
}
inline CVariant GetByName(IDispatch* object, const char16_t* name, const std::vector<CVariant>& args = {}) {
  return GetByName(*object, name, args);
}
inline HRESULT PutByName(IDispatch* object, const char16_t* name, const CVariant& value) {
  return PutByName(*object, name, value);
}
inline HRESULT MethodByName(IDispatch* object, const char16_t* name, const std::vector<CVariant>& args = {},
                            VARIANT* result = nullptr) {
  return MethodByName(*object, name, args, result);
}

// Arguments for the VARIANT forms, each owning what it holds (the caller
// clears it): a number, a text, an object with a reference of its own.
template <class T>
VARIANT OwnedVariant(T value) {
  VARIANT v;
  CVariant(value).Detach(&v);
  return v;
}
inline VARIANT LongVariant(LONG value) { return OwnedVariant(value); }
inline VARIANT DoubleVariant(double value) { return OwnedVariant(value); }
inline VARIANT TextVariant(const char16_t* text) { return OwnedVariant(text); }
inline VARIANT ObjectVariant(IDispatch* object) { return OwnedVariant(object); }

// A VT_BSTR value's text (empty for any other type, which fails the test).
inline CString TextOf(const VARIANT& v) {
  EXPECT_EQ(v.vt, VT_BSTR);
  return v.vt == VT_BSTR ? CString(std::u16string_view(v.bstrVal, SysStringLen(v.bstrVal))) : CString();
}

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

  static DISPID IdOf(IDispatch& object, const char16_t* name) { return quarn::test::IdOf(object, name); }

  // Calls name with args in source order; expected says whether the call is
  // to succeed (a failing member arrives as DISP_E_EXCEPTION).
  VARIANT Call(IDispatch& object, const char16_t* name, WORD flags, std::vector<VARIANT> args = {},
               HRESULT expected = S_OK) {
    VARIANT result;
    VariantInit(&result);
    const HRESULT hr = InvokeByNameRaw(object, name, flags, args, &result);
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

  static VARIANT Long(LONG value) { return LongVariant(value); }
  static VARIANT Double(double value) { return DoubleVariant(value); }
  // Kept with the results.
  VARIANT Text(const char16_t* text) {
    const VARIANT v = TextVariant(text);
    m_held.push_back(v);
    return v;
  }

  static CString TextOf(const VARIANT& v) { return quarn::test::TextOf(v); }
  static bool IsNull(const VARIANT& v) { return v.vt == VT_EMPTY || (v.vt == VT_DISPATCH && v.pdispVal == nullptr); }

 private:
  std::vector<VARIANT> m_held;
};

}  // namespace quarn::test
