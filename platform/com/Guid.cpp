/*
 * Converts GUIDs to text and back, for UTF-16 and for byte strings alike. One parser and one
 * formatter, both templates over the character type, do the work behind thin public overloads. The
 * two C-style functions add argument checks, a stricter rule on braces and a caller-supplied
 * buffer. No state is kept between calls.
 */
#include "platform/com/Guid.h"

#include <array>

namespace {

// Positions of the 32 hex digits inside the unbraced 36-character form.
constexpr std::array<int, 4> kDashes{8, 13, 18, 23};

int HexValue(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

template <typename Char>
std::optional<GUID> Parse(std::basic_string_view<Char> text) {
  // Braces count only as a pair around exactly 36 characters, so a text of 37 with a single brace
  // fails the next length check.
  if (text.size() == 38) {
    if (text.front() != '{' || text.back() != '}') return std::nullopt;
    text = text.substr(1, 36);
  }
  if (text.size() != 36) return std::nullopt;
  BYTE bytes[16] = {};
  int digit = 0;
  for (int i = 0; i < 36; ++i) {
    const bool dash = i == kDashes[0] || i == kDashes[1] || i == kDashes[2] || i == kDashes[3];
    if (dash) {
      if (text[i] != '-') return std::nullopt;
      continue;
    }
    const int v = HexValue(static_cast<char32_t>(text[i]));
    if (v < 0) return std::nullopt;
    // Two digits fill one byte, high half first: for "1C" the byte becomes 0x01, then 0x01 << 4 |
    // 0xC = 0x1C. The 32 digits fill exactly 16 bytes.
    bytes[digit / 2] = static_cast<BYTE>(bytes[digit / 2] << 4 | v);
    ++digit;
  }
  GUID g;
  // The fields are built by shifting, most significant byte first, so the result does not depend
  // on the byte order of the host.
  g.Data1 = static_cast<DWORD>(bytes[0]) << 24 | static_cast<DWORD>(bytes[1]) << 16 |
            static_cast<DWORD>(bytes[2]) << 8 | bytes[3];
  g.Data2 = static_cast<WORD>(bytes[4] << 8 | bytes[5]);
  g.Data3 = static_cast<WORD>(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
  return g;
}

template <typename String>
String Format(REFGUID g) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  String out;
  out.reserve(38);
  auto put = [&out](unsigned long value, int digits) {
    // Starts at the top digit to keep leading zeros: 4 digits give shifts 12, 8, 4, 0, and 0x1A
    // prints as 001A.
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
      out.push_back(static_cast<typename String::value_type>(kHex[(value >> shift) & 0xF]));
  };
  out.push_back('{');
  put(g.Data1, 8);
  out.push_back('-');
  put(g.Data2, 4);
  out.push_back('-');
  put(g.Data3, 4);
  out.push_back('-');
  put(g.Data4[0], 2);
  put(g.Data4[1], 2);
  out.push_back('-');
  for (int i = 2; i < 8; ++i) put(g.Data4[i], 2);
  out.push_back('}');
  return out;
}

}  // namespace

std::u16string GuidToString(REFGUID guid) { return Format<std::u16string>(guid); }
std::string GuidToUtf8(REFGUID guid) { return Format<std::string>(guid); }

std::optional<GUID> GuidFromString(std::u16string_view text) { return Parse(text); }
std::optional<GUID> GuidFromString(std::string_view text) { return Parse(text); }

HRESULT CLSIDFromString(const char16_t* text, CLSID* guid) {
  if (text == nullptr || guid == nullptr) return E_POINTER;
  const std::u16string_view view(text);
  // Parse would also take the unbraced 36 characters, so the length is checked here first.
  if (view.size() != 38) return CO_E_CLASSSTRING;
  const auto parsed = Parse(view);
  if (!parsed) return CO_E_CLASSSTRING;
  *guid = *parsed;
  return S_OK;
}

int StringFromGUID2(REFGUID guid, char16_t* buffer, int capacity) {
  const std::u16string text = GuidToString(guid);
  if (buffer == nullptr || capacity < static_cast<int>(text.size()) + 1) return 0;
  for (std::size_t i = 0; i < text.size(); ++i) buffer[i] = text[i];
  buffer[text.size()] = 0;
  return static_cast<int>(text.size()) + 1;
}
