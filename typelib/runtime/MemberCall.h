#pragma once

// How a generated interface part calls the plain C++ member that answers an
// interface member, and turns what the member gives back into the
// interface's HRESULT and result. The parts call these; owners never do.
//
// The member is named as the interface member's C++ name (get_Name,
// put_Name, Add) and found on the owner, or on the class KxMembersOf names
// for the interface, or on the member object that class names for a members
// block (KxMembersAnsweredBy) when it does not declare the member itself. A
// property without a get_/put_ member that is not answered by name
// (GetProperty/PutProperty) reaches the owner's GetName() / SetName(value),
// a VARIANT one GetName(VARIANT&) first. Arguments reach it converted: a
// BSTR as a KxBstrArgument (taken as CString, std::u16string_view or BSTR,
// whatever the member declares), everything else as the interface passes it (a
// VARIANT_BOOL parameter may be declared bool); by-reference arguments are
// the caller's own pointers, which the member checks. A result comes back by
// value:
//   BSTR          CString, std::u16string_view or CBstr
//   VARIANT       CVariant, or the member fills a VARIANT& it is given
//   numbers       any number or enumeration (static_cast; bool gives 1 or 0);
//                 an empty std::optional leaves the caller's value
//   interfaces    a plain pointer or reference (a drawing object, or an
//                 interface as GetIDispatch(FALSE) gives it) is borrowed: the
//                 part asks it for the declared interface, which adds the
//                 caller's reference. What the member made for the caller
//                 comes in a holder that hands its reference on (KxComRef,
//                 KxObjectRef): a bare pointer never does
// A null result pointer gives E_POINTER before the member runs. A member
// without a result returns void, bool (a refusal the interface does not
// report) or its HRESULT; a member with one that can fail returns a
// KxResult<T>. Exceptions stop here: memory ones give E_OUTOFMEMORY, an
// invalid argument E_INVALIDARG, any other E_FAIL.
//
// The raw form: a member that takes the interface's own arguments, the
// result pointer included, and returns an HRESULT is called as it is (for
// what the forms above cannot say).

#include <concepts>
#include <exception>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/com/Bstr.h"
#include "platform/com/ComRef.h"
#include "platform/com/Unknown.h"
#include "platform/com/Variant.h"
#include "platform/mfc/Exception.h"
#include "platform/mfc/String.h"

// An [in] BSTR in the form the member takes it.
class KxBstrArgument {
 public:
  explicit KxBstrArgument(BSTR text) noexcept : m_text(text) {}
  operator std::u16string_view() const noexcept { return {m_text ? m_text : u"", SysStringLen(m_text)}; }  // NOLINT
  operator CString() const { return CString(static_cast<std::u16string_view>(*this)); }                    // NOLINT
  operator BSTR() const noexcept { return m_text; }                                                        // NOLINT

 private:
  BSTR m_text;
};

// A member's failure, for KxResult.
struct KxFailure {
  HRESULT hr;
};

// The result of a member that can fail: its value, or the failure's HRESULT
// (whose error information the member has published).
template <class T>
class KxResult {
 public:
  KxResult(T value) : m_value(std::move(value)) {}   // NOLINT(google-explicit-constructor)
  KxResult(KxFailure failure) : m_hr(failure.hr) {}  // NOLINT(google-explicit-constructor)

  bool Succeeded() const { return m_value.has_value(); }
  HRESULT Failure() const { return m_hr; }
  T& Value() { return *m_value; }

 private:
  std::optional<T> m_value;
  HRESULT m_hr = S_OK;
};

// Runs a member body; nothing it throws crosses the interface.
template <class Body>
HRESULT KxGuardedMember(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (const CMemoryException&) {
    return E_OUTOFMEMORY;
  } catch (const CInvalidArgException&) {
    return E_INVALIDARG;
  } catch (const std::exception&) {
    return E_FAIL;
  }
}

namespace kx_member_call {

template <class T>
inline constexpr bool kIsResult = false;
template <class T>
inline constexpr bool kIsResult<KxResult<T>> = true;
template <class T>
inline constexpr bool kIsResult<std::optional<T>> = true;

// The object asked for iid into out, through the command target's table when
// it is one, else through its own QueryInterface. An object that does not
// answer gives a null result: nothing to hand out.
template <class T>
HRESULT AskFor(T& object, REFIID iid, void** out) {
  HRESULT hr;
  if constexpr (requires { object.ExternalQueryInterface(iid, out); }) {
    hr = object.ExternalQueryInterface(iid, out);
  } else {
    hr = object.QueryInterface(iid, out);
  }
  if (FAILED(hr)) *out = nullptr;
  return S_OK;
}

// A text or VARIANT result starts empty; a number keeps what the caller set
// until the member gives one.
template <class Out>
void Clear(Out* out) {
  if constexpr (std::is_same_v<Out, VARIANT>) {
    VariantInit(out);
  } else if constexpr (!std::is_arithmetic_v<Out> && !std::is_enum_v<Out>) {
    *out = Out{};
  }
}

inline HRESULT Put(BSTR* out, const CString& text) {
  *out = text.AllocSysString();
  return S_OK;
}
inline HRESULT Put(BSTR* out, std::u16string_view text) {
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}
inline HRESULT Put(BSTR* out, CBstr text) {
  *out = text.Detach();
  return S_OK;
}
inline HRESULT Put(VARIANT* out, CVariant value) {
  value.Detach(out);
  return S_OK;
}
template <class Out, class Value>
requires((std::is_arithmetic_v<Out> || std::is_enum_v<Out>)&&!kIsResult<Value>) HRESULT
    Put(Out* out, const Value& value) {
  *out = static_cast<Out>(value);
  return S_OK;
}
template <class Out, class T>
HRESULT Put(Out* out, KxResult<T> result) {
  if (!result.Succeeded()) return result.Failure();
  return Put(out, std::move(result.Value()));
}
// No answer: the result stays as the caller set it.
template <class Out, class T>
HRESULT Put(Out* out, std::optional<T> result) {
  return result ? Put(out, std::move(*result)) : S_OK;
}

template <class Value>
requires(!kIsResult<std::remove_cvref_t<Value>>) HRESULT PutObject(void** out, REFIID iid, Value&& value) {
  using V = std::remove_cvref_t<Value>;
  if constexpr (std::is_null_pointer_v<V>) {
    return S_OK;
  } else if constexpr (std::is_pointer_v<V>) {
    return value ? AskFor(*value, iid, out) : S_OK;
  } else if constexpr (requires { value.get(); }) {
    return value.get() ? AskFor(*value.get(), iid, out) : S_OK;
  } else {
    return AskFor(value, iid, out);
  }
}
template <class T>
HRESULT PutObject(void** out, REFIID iid, KxResult<T> result) {
  if (!result.Succeeded()) return result.Failure();
  return PutObject(out, iid, std::move(result.Value()));
}

}  // namespace kx_member_call

// A member without a result: void, the HRESULT it returns, or a refusal the
// interface does not report (bool, dropped).
template <class Call>
HRESULT KxCallMember(Call&& call) noexcept {
  return KxGuardedMember([&]() -> HRESULT {
    using R = decltype(call());
    if constexpr (std::is_void_v<R> || std::is_same_v<R, bool>) {
      call();
      return S_OK;
    } else {
      static_assert(std::is_same_v<R, HRESULT>, "a member without a result returns void, bool or its HRESULT");
      return call();
    }
  });
}

// A member whose result goes to *out (cleared first; null gives E_POINTER).
template <class Out, class Call>
HRESULT KxCallForResult(Out* out, Call&& call) noexcept {
  if (!out) return E_POINTER;
  kx_member_call::Clear(out);
  return KxGuardedMember([&]() -> HRESULT { return kx_member_call::Put(out, call()); });
}

// A member that fills the VARIANT result it is given.
template <class Call>
HRESULT KxCallFillingResult(VARIANT* out, Call&& call) noexcept {
  if (!out) return E_POINTER;
  VariantInit(out);
  return KxCallMember([&] { return call(*out); });
}

// A member whose object result goes to *out as interface iid.
template <class Out, class Call>
HRESULT KxCallForObject(Out** out, REFIID iid, Call&& call) noexcept {
  if (!out) return E_POINTER;
  *out = nullptr;
  return KxGuardedMember(
      [&]() -> HRESULT { return kx_member_call::PutObject(reinterpret_cast<void**>(out), iid, call()); });
}
