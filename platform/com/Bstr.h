#pragma once

// Automation strings: UTF-16 characters preceded by their length in bytes (a
// 32-bit value) and followed by a NUL that the length does not count, so a
// BSTR reads as a plain string and may still hold embedded NULs.

#include <string>
#include <string_view>
#include <utility>

#include "platform/win32/InstalledModule.h"
#include "platform/win32/Types.h"

using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;

// A copy of the NUL-terminated text; null text gives a null BSTR.
KX_MODULE_API BSTR SysAllocString(const OLECHAR* text);
// length characters of text (NULs included); null text gives that many zeros.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// byteLength bytes of data; an odd count leaves half a character, as stored.
BSTR SysAllocStringByteLen(const char* data, UINT byteLength);
// Replaces *target by a copy of text; FALSE when the allocation failed.
BOOL SysReAllocString(BSTR* target, const OLECHAR* text);
BOOL SysReAllocStringLen(BSTR* target, const OLECHAR* text, UINT length);
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);
KX_MODULE_API void SysFreeString(BSTR text);

// Owns one BSTR; the project's code holds automation strings through it.
class CBstr {
 public:
  CBstr() = default;
  explicit CBstr(const OLECHAR* text) : m_str(SysAllocString(text)) {}
  explicit CBstr(std::u16string_view text);
  CBstr(const CBstr& other);
  CBstr(CBstr&& other) noexcept : m_str(std::exchange(other.m_str, nullptr)) {}
  CBstr& operator=(CBstr other) noexcept {
    std::swap(m_str, other.m_str);
    return *this;
  }
  ~CBstr() { SysFreeString(m_str); }

  // Takes over a BSTR the caller allocated.
  static CBstr Attach(BSTR text) {
    CBstr owner;
    owner.m_str = text;
    return owner;
  }
  // Hands the BSTR over to the caller, who frees it.
  BSTR Detach() noexcept { return std::exchange(m_str, nullptr); }
  // A copy for an out parameter.
  BSTR Copy() const;

  BSTR get() const noexcept { return m_str; }
  // Frees the current string and exposes the slot for a function that fills it.
  BSTR* out() noexcept {
    SysFreeString(std::exchange(m_str, nullptr));
    return &m_str;
  }
  UINT Length() const noexcept { return SysStringLen(m_str); }
  bool empty() const noexcept { return Length() == 0; }
  std::u16string_view view() const noexcept { return {m_str ? m_str : u"", Length()}; }
  std::u16string str() const { return std::u16string(view()); }

 private:
  BSTR m_str = nullptr;
};
