#pragma once

// Globally unique identifiers naming interfaces and classes.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/com/HResult.h"
#include "platform/win32/Types.h"

struct GUID {
  DWORD Data1 = 0;
  WORD Data2 = 0;
  WORD Data3 = 0;
  BYTE Data4[8] = {};

  friend constexpr bool operator==(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
      if (a.Data4[i] != b.Data4[i]) return false;
    return true;
  }
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL{};
inline constexpr IID IID_NULL{};
inline constexpr CLSID CLSID_NULL{};

constexpr bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }
constexpr bool IsEqualIID(REFIID a, REFIID b) { return a == b; }
constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b) { return a == b; }

// The registry form "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", upper-case hex digits.
std::u16string GuidToString(REFGUID guid);
std::string GuidToUtf8(REFGUID guid);
// Accepts the registry form with or without braces, hex digits of either case;
// anything else (wrong length, misplaced dash, a non-hex digit) is no GUID.
std::optional<GUID> GuidFromString(std::u16string_view text);
std::optional<GUID> GuidFromString(std::string_view text);

// Fills *guid with the GUID of text (braces required). Returns CO_E_CLASSSTRING
// for anything else, E_POINTER for a null argument.
HRESULT CLSIDFromString(const char16_t* text, CLSID* guid);
// Writes the braced form into buffer (39 characters with the terminator);
// returns the characters written including the terminator, 0 if it does not fit.
int StringFromGUID2(REFGUID guid, char16_t* buffer, int capacity);

template <>
struct std::hash<GUID> {
  std::size_t operator()(const GUID& g) const noexcept {
    std::size_t h = g.Data1;
    h = h * 1000003u ^ g.Data2;
    h = h * 1000003u ^ g.Data3;
    for (BYTE b : g.Data4) h = h * 1000003u ^ b;
    return h;
  }
};
