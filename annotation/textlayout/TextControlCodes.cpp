#include "annotation/textlayout/TextControlCodes.h"

#include <array>

#include "platform/win32/CodePage.h"

namespace {

constexpr std::u16string_view kDegree = u"\u00B0";
constexpr std::u16string_view kPlusMinus = u"\u00B1";
constexpr std::u16string_view kDiameter = u"\u00F8";

// The codes that stand for a fixed text (empty: the code is dropped), tried
// in this order before the numbered ones.
struct FixedCode {
  std::u16string_view code;
  std::u16string_view text;
};
constexpr FixedCode kFixedCodes[] = {
    {u"\\U+2205", kDiameter},  // the diameter's code point
    {u"%%d", kDegree},         // degree
    {u"%%p", kPlusMinus},      // plus-minus
    {u"%%c", kDiameter},       // diameter
    {u"%%%", u"%"},            // a percent sign
    {u"%%u", u""},             // underline: not drawn
};

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c; }

// Whether text holds pattern at i, letters compared without regard to case.
bool At(std::u16string_view text, std::size_t i, std::u16string_view pattern) {
  if (i + pattern.size() > text.size()) return false;
  for (std::size_t j = 0; j < pattern.size(); ++j) {
    if (Lower(text[i + j]) != Lower(pattern[j])) return false;
  }
  return true;
}

const FixedCode* FixedCodeAt(std::u16string_view text, std::size_t i) {
  for (const FixedCode& fixed : kFixedCodes) {
    if (At(text, i, fixed.code)) return &fixed;
  }
  return nullptr;
}

// A hexadecimal digit by the low byte of its unit; anything else is 0.
unsigned HexDigitValue(char16_t c) {
  const auto low = static_cast<unsigned char>(c & 0xFF);
  if (low >= '1' && low <= '9') return low - '0';
  if (low >= 'A' && low <= 'F') return low - 'A' + 10;
  if (low >= 'a' && low <= 'f') return low - 'a' + 10;
  return 0;
}

unsigned HexPair(std::u16string_view text, std::size_t i) {
  return HexDigitValue(text[i]) * 16 + HexDigitValue(text[i + 1]);
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The leading decimal number of up to three units, as the C library reads it.
int LeadingNumber(std::u16string_view digits) {
  std::size_t i = 0;
  while (i < digits.size() && (digits[i] == u' ' || digits[i] == u'\t')) ++i;
  bool negative = false;
  if (i < digits.size() && (digits[i] == u'+' || digits[i] == u'-')) negative = digits[i++] == u'-';
  int value = 0;
  for (; i < digits.size() && IsDigit(digits[i]); ++i) value = value * 10 + (digits[i] - u'0');
  return negative ? -value : value;
}

}  // namespace

std::u16string ConvertTextControlCodes(std::u16string_view text, UINT codePage) {
  std::u16string out;
  out.reserve(text.size());
  const std::size_t length = text.size();
  std::size_t i = 0;
  while (i < length) {
    if (const FixedCode* fixed = FixedCodeAt(text, i)) {
      out += fixed->text;
      i += fixed->code.size();
    } else if (i + 5 <= length && At(text, i, u"%%") && IsDigit(text[i + 2])) {
      const int n = LeadingNumber(text.substr(i + 2, 3));
      if (n < 128 || n > 254) {
        out += text.substr(i + 1, 4);
      } else {
        const char byte = static_cast<char>(n);
        std::array<char16_t, 2> converted{};
        const int count = MultiByteToWideChar(codePage, 0, &byte, 1, converted.data(), 2);
        if (count > 0) {
          out.append(converted.data(), static_cast<std::size_t>(count));
        } else {
          out += text.substr(i, 5);
        }
      }
      i += 5;
    } else if (i + 7 <= length && At(text, i, u"\\U+")) {
      out += static_cast<char16_t>(HexPair(text, i + 3) << 8 | HexPair(text, i + 5));
      i += 7;
    } else if (i + 8 <= length && At(text, i, u"\\M+")) {
      out += static_cast<char16_t>(HexPair(text, i + 4) | HexPair(text, i + 6) << 8);
      i += 8;
    } else if (At(text, i, u"%%")) {
      out += u'%';
      i += 2;
    } else {
      out += text[i];
      ++i;
    }
  }
  return out;
}
