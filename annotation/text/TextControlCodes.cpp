/*
 * Turns the control codes of a stored string into the characters to display, in one pass from left
 * to right. At each position the branches are tried in order and the first match wins, so a longer
 * code has to stand before a shorter one that begins it. Each branch appends its result and steps
 * past what it consumed; the result is not scanned again. A unit that begins no code is copied as
 * it is.
 */
#include "annotation/text/TextControlCodes.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win32/CodePage.h"

namespace {

constexpr char16_t kDegree = 0x00B0;
constexpr char16_t kPlusMinus = 0x00B1;
constexpr char16_t kDiameter = 0x00F8;

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

// Whether text holds pattern at position at, case ignored.
bool At(std::u16string_view text, std::size_t at, std::u16string_view pattern) {
  // Needs at <= text.size(), or the unsigned subtraction wraps; the caller's loop condition
  // ensures it.
  if (text.size() - at < pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (Lower(text[at + i]) != Lower(pattern[i])) return false;
  }
  return true;
}

// Any other character, "0" among them, counts 0.
unsigned HexDigit(char16_t c) {
  const auto low = static_cast<unsigned char>(c & 0xFF);
  if (low >= '1' && low <= '9') return low - '0';
  if (low >= 'A' && low <= 'F') return low - 'A' + 10u;
  if (low >= 'a' && low <= 'f') return low - 'a' + 10u;
  return 0;
}

// Reads two units without a bounds test: the caller checks the length left first.
unsigned HexPair(std::u16string_view text, std::size_t at) { return HexDigit(text[at]) << 4 | HexDigit(text[at + 1]); }

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The number the three characters begin with, as a C reader of integers
// takes it (leading digits only).
int LeadingNumber(std::u16string_view digits) {
  // At most three digits come in, so the value stays within 999; "12x" gives 12.
  int value = 0;
  for (const char16_t c : digits) {
    if (!IsDigit(c)) break;
    value = value * 10 + (c - u'0');
  }
  return value;
}

bool IsHexDigit(char16_t c) {
  const char16_t l = Lower(c);
  return IsDigit(c) || (l >= u'a' && l <= u'f');
}

bool AreHexDigits(std::u16string_view text, std::size_t at, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsHexDigit(text[at + i])) return false;
  }
  return true;
}

}  // namespace

CString KxConvertTextControlCodes(const CString& source, UINT codePage) {
  const std::u16string_view text(source.GetString(), static_cast<std::size_t>(source.GetLength()));
  std::u16string out;
  // No branch writes more units than it consumes, so the source's length is enough.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t left = text.size() - i;
    if (At(text, i, u"\\U+2205")) {
      // Tested before the general "\U+hhhh", which would give U+2205 itself instead of U+00F8.
      out += kDiameter;
      i += 7;
    } else if (At(text, i, u"%%d")) {
      out += kDegree;
      i += 3;
    } else if (At(text, i, u"%%p")) {
      out += kPlusMinus;
      i += 3;
    } else if (At(text, i, u"%%c")) {
      out += kDiameter;
      i += 3;
    } else if (At(text, i, u"%%%")) {
      // As plain "%%" this would leave the third sign over and give two.
      out += u'%';
      i += 3;
    } else if (At(text, i, u"%%u")) {
      i += 3;
    } else if (left >= 5 && At(text, i, u"%%") && IsDigit(text[i + 2])) {
      const int n = LeadingNumber(text.substr(i + 2, 3));
      char16_t wide[2] = {};
      const char byte = static_cast<char>(n);
      const int made = n < 128 || n > 254 ? 0 : MultiByteToWideChar(codePage, 0, &byte, 1, wide, 2);
      if (n < 128 || n > 254) {
        // "%%065" gives 65, outside the range, and comes out as "%065": only the first sign is
        // dropped.
        out.append(text.substr(i + 1, 4));
      } else if (made <= 0) {
        // The code page has no character for the byte: the code stays as written.
        out.append(text.substr(i, 5));
      } else {
        out.append(wide, static_cast<std::size_t>(made));
      }
      i += 5;
    } else if (left >= 7 && At(text, i, u"\\U+") && AreHexDigits(text, i + 3, 4)) {
      // "\U+00E9" gives 0x00 << 8 | 0xE9, which is U+00E9.
      out += static_cast<char16_t>(HexPair(text, i + 3) << 8 | HexPair(text, i + 5));
      i += 7;
    } else if (left >= 8 && At(text, i, u"\\M+") && IsDigit(text[i + 3]) && AreHexDigits(text, i + 4, 4)) {
      // The digit after "\M+" is required but its value is not used: "\M+1A182" gives 0x82A1.
      out += static_cast<char16_t>(HexPair(text, i + 6) << 8 | HexPair(text, i + 4));
      i += 8;
    } else if (At(text, i, u"%%")) {
      out += u'%';
      i += 2;
    } else {
      out += text[i];
      ++i;
    }
  }
  // A code that yields the null character ends the string there.
  const std::size_t end = out.find(u'\0');
  if (end != std::u16string::npos) out.resize(end);
  return CString(out.c_str());
}
