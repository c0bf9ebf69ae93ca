#include "platform/win32/CodePage.h"

#include "platform/win32/CodePageTable.h"
#include "platform/win32/ErrorCodes.h"
#include "platform/win32/IconvCache.h"
#include "platform/win32/LastError.h"
#include "platform/win32/Settings.h"
#include "platform/win32/Utf.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace {

using quarn::codepage::AcquireIconv;
using quarn::codepage::Direction;

constexpr char16_t kWideReplacement = 0xFFFD;
constexpr char16_t kWideQuestionMark = u'?';

// Five bytes that 1252 leaves unassigned; the platform carries them through as
// the C1 controls of the same value, so old texts holding them survive a round trip.
bool IsUnassigned1252(unsigned value) {
  return value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
}

struct Failure {
  LONG error;
};

template <typename T>
struct Converted {
  std::basic_string<T> text;
  std::optional<Failure> failure;
};

Converted<char16_t> DecodeUtf16(std::string_view bytes, bool bigEndian, bool strict) {
  Converted<char16_t> result;
  result.text.reserve(bytes.size() / 2 + 1);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    result.text.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  if (bytes.size() % 2 != 0) {
    if (strict) return {{}, Failure{ERROR_NO_UNICODE_TRANSLATION}};
    result.text.push_back(kWideReplacement);
  }
  return result;
}

// Converters that combine characters (1258) hold the last one back until told
// that the input has ended.
template <typename T>
void FlushInto(const quarn::codepage::IconvLease& lease, std::basic_string<T>& text) {
  T chunk[64];
  char* out = reinterpret_cast<char*>(chunk);
  std::size_t outLeft = sizeof chunk;
  ::iconv(lease.get(), nullptr, nullptr, &out, &outLeft);
  text.append(chunk, static_cast<std::size_t>(out - reinterpret_cast<char*>(chunk)) / sizeof(T));
}

Converted<char16_t> DecodeWithIconv(UINT codePage, std::string_view bytes, bool strict) {
  auto lease = AcquireIconv(codePage, Direction::ToUtf16);
  if (!lease) return {{}, Failure{ERROR_INVALID_PARAMETER}};
  Converted<char16_t> result;
  result.text.reserve(bytes.size());
  char* in = const_cast<char*>(bytes.data());  // iconv takes a non-const pointer and never writes
  std::size_t inLeft = bytes.size();
  while (inLeft > 0) {
    char16_t chunk[512];
    char* out = reinterpret_cast<char*>(chunk);
    std::size_t outLeft = sizeof chunk;
    const std::size_t done = ::iconv(lease->get(), &in, &inLeft, &out, &outLeft);
    const int error = errno;
    result.text.append(chunk, static_cast<std::size_t>(out - reinterpret_cast<char*>(chunk)) / 2);
    if (done != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    const auto bad = static_cast<unsigned char>(*in);
    if (codePage == 1252 && IsUnassigned1252(bad) && error == EILSEQ) {
      result.text.push_back(static_cast<char16_t>(bad));
    } else if (strict) {
      return {{}, Failure{ERROR_NO_UNICODE_TRANSLATION}};
    } else {
      result.text.push_back(kWideQuestionMark);
    }
    if (error == EINVAL) break;  // a lead byte cut off by the end of the input
    ++in;
    --inLeft;
    lease->Reset();
  }
  FlushInto(*lease, result.text);
  return result;
}

Converted<char16_t> Decode(UINT codePage, std::string_view bytes, bool strict) {
  switch (codePage) {
    case CP_UTF8: {
      bool hadInvalid = false;
      std::u16string text = quarn::utf::ToUtf16(bytes, hadInvalid);
      if (hadInvalid && strict) return {{}, Failure{ERROR_NO_UNICODE_TRANSLATION}};
      return {std::move(text), std::nullopt};
    }
    case CP_UTF16LE:
      return DecodeUtf16(bytes, false, strict);
    case CP_UTF16BE:
      return DecodeUtf16(bytes, true, strict);
    default:
      return DecodeWithIconv(codePage, bytes, strict);
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

Converted<char> EncodeWithIconv(UINT codePage, std::u16string_view wide, std::string_view defaultChar,
                                bool& usedDefault) {
  auto lease = AcquireIconv(codePage, Direction::FromUtf16);
  if (!lease) return {{}, Failure{ERROR_INVALID_PARAMETER}};
  Converted<char> result;
  result.text.reserve(wide.size());
  const char* start = reinterpret_cast<const char*>(wide.data());
  char* in = const_cast<char*>(start);  // iconv takes a non-const pointer and never writes
  std::size_t inLeft = wide.size() * 2;
  while (inLeft > 0) {
    char chunk[1024];
    char* out = chunk;
    std::size_t outLeft = sizeof chunk;
    const std::size_t done = ::iconv(lease->get(), &in, &inLeft, &out, &outLeft);
    const int error = errno;
    result.text.append(chunk, static_cast<std::size_t>(out - chunk));
    if (done != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    const std::size_t index = static_cast<std::size_t>(in - start) / 2;
    const char16_t unit = wide[index];
    std::size_t skipped = 1;
    if (codePage == 1252 && IsUnassigned1252(unit)) {
      result.text.push_back(static_cast<char>(unit));
    } else {
      if (IsHighSurrogate(unit) && index + 1 < wide.size() && IsLowSurrogate(wide[index + 1])) {
        skipped = 2;  // one character outside the code page, not two
      }
      result.text.append(defaultChar);
      usedDefault = true;
    }
    skipped = std::min(skipped, wide.size() - index);
    in += skipped * 2;
    inLeft -= skipped * 2;
    lease->Reset();
  }
  FlushInto(*lease, result.text);
  return result;
}

Converted<char> EncodeUtf16(std::u16string_view wide, bool bigEndian) {
  Converted<char> result;
  result.text.reserve(wide.size() * 2);
  for (const char16_t unit : wide) {
    const auto low = static_cast<char>(unit & 0xFF);
    const auto high = static_cast<char>(unit >> 8);
    result.text.push_back(bigEndian ? high : low);
    result.text.push_back(bigEndian ? low : high);
  }
  return result;
}

// The platform takes a single character, or a double-byte one, as the default.
std::string_view DefaultCharText(const char* defaultChar) {
  if (defaultChar == nullptr || defaultChar[0] == '\0') return "?";
  return std::string_view(defaultChar, defaultChar[1] == '\0' ? 1 : 2);
}

template <typename T>
int Deliver(const Converted<T>& converted, T* target, int targetLength) {
  if (converted.failure) {
    SetLastError(static_cast<DWORD>(converted.failure->error));
    return 0;
  }
  const std::size_t size = converted.text.size();
  if (size > static_cast<std::size_t>(INT_MAX)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (targetLength == 0) return static_cast<int>(size);
  const std::size_t room = static_cast<std::size_t>(targetLength);
  std::copy_n(converted.text.data(), std::min(size, room), target);
  if (size > room) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  return static_cast<int>(size);
}

int InvalidParameter() {
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

bool IsUnicodeCodePage(UINT codePage) {
  return codePage == CP_UTF8 || codePage == CP_UTF16LE || codePage == CP_UTF16BE;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* source, int sourceLength, char16_t* target,
                        int targetLength) {
  if (source == nullptr || sourceLength == 0 || sourceLength < -1 || targetLength < 0 ||
      (targetLength > 0 && target == nullptr)) {
    return InvalidParameter();
  }
  const std::size_t length = sourceLength == -1 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceLength);
  const UINT resolved = quarn::codepage::Resolve(codePage);
  const bool strict = (flags & MB_ERR_INVALID_CHARS) != 0;
  return Deliver(Decode(resolved, std::string_view(source, length), strict), target, targetLength);
}

int WideCharToMultiByte(UINT codePage, DWORD flags, const char16_t* source, int sourceLength, char* target,
                        int targetLength, const char* defaultChar, BOOL* usedDefault) {
  if (source == nullptr || sourceLength == 0 || sourceLength < -1 || targetLength < 0 ||
      (targetLength > 0 && target == nullptr)) {
    return InvalidParameter();
  }
  const UINT resolved = quarn::codepage::Resolve(codePage);
  if (IsUnicodeCodePage(resolved) && (defaultChar != nullptr || usedDefault != nullptr)) {
    return InvalidParameter();  // every character has a form there, so a default makes no sense
  }
  const std::size_t length =
      sourceLength == -1 ? std::char_traits<char16_t>::length(source) + 1 : static_cast<std::size_t>(sourceLength);
  const std::u16string_view wide(source, length);

  Converted<char> converted;
  bool defaulted = false;
  if (resolved == CP_UTF8) {
    bool hadInvalid = false;
    converted.text = quarn::utf::ToUtf8(wide, hadInvalid);
    if (hadInvalid && (flags & WC_ERR_INVALID_CHARS) != 0) {
      converted = {{}, Failure{ERROR_NO_UNICODE_TRANSLATION}};
    }
  } else if (resolved == CP_UTF16LE || resolved == CP_UTF16BE) {
    converted = EncodeUtf16(wide, resolved == CP_UTF16BE);
  } else {
    converted = EncodeWithIconv(resolved, wide, DefaultCharText(defaultChar), defaulted);
  }
  const int result = Deliver(converted, target, targetLength);
  if (usedDefault != nullptr) *usedDefault = defaulted ? TRUE : FALSE;
  return result;
}

UINT GetACP() {
  const UINT configured = quarn::settings::AnsiCodePage();
  // A setting that names no converter would make every CP_ACP conversion fail.
  return IsValidCodePage(configured) ? configured : 1252;
}

UINT GetOEMCP() { return quarn::codepage::OemCodePageFor(GetACP()); }

BOOL IsValidCodePage(UINT codePage) {
  if (IsUnicodeCodePage(codePage)) return TRUE;
  if (quarn::codepage::IconvName(codePage) == nullptr) return FALSE;
  return AcquireIconv(codePage, Direction::ToUtf16).has_value() ? TRUE : FALSE;
}
