/*
 * Decodes in one left-to-right pass: plain bytes are copied, an escape is replaced by its bytes.
 * The result is gathered in a separate buffer and moved back only at the end, because the scanned
 * view points into the caller's string.
 */
#include "annotation/textlayout/TextEscapes.h"

#include <cstdlib>
#include <string_view>

#include "platform/win32/CodePage.h"

namespace {

constexpr std::size_t kUnicodeEscape = 7;
constexpr std::size_t kMultibyteEscape = 8;

// Setting bit 0x20 folds the case of an ASCII letter. Only the three-character prefix is
// bounds-checked here; callers check that the digits fit too.
bool EscapeAt(std::string_view text, std::size_t i, char letter) {
  return i + 3 <= text.size() && text[i] == '\\' && (text[i + 1] | 0x20) == (letter | 0x20) && text[i + 2] == '+';
}

// The hexadecimal number of the digits (up to the first other character).
unsigned long Hex(std::string_view digits) {
  // The view isn't null-terminated, and strtoul needs a terminator.
  const std::string copy(digits);
  return std::strtoul(copy.c_str(), nullptr, 16);
}

}  // namespace

std::size_t KxDecodeTextEscapes(std::string& text) {
  if (text.find("\\U") == std::string::npos && text.find("\\M") == std::string::npos) return text.size();
  const std::string_view source(text);
  std::string out;
  out.reserve(source.size());
  std::size_t i = 0;
  while (i < source.size()) {
    if (EscapeAt(source, i, 'U') && i + kUnicodeEscape <= source.size()) {
      const unsigned long c = Hex(source.substr(i + 3, 4));
      // Values up to FF become one byte without conversion: "\U+00B0" gives B0.
      if (c <= 0xFF) {
        out += static_cast<char>(c);
      } else {
        const char16_t unit = static_cast<char16_t>(c);
        char bytes[2] = {};
        const int count = WideCharToMultiByte(0, 0, &unit, 1, bytes, 2, nullptr, nullptr);
        if (count > 0) {
          out.append(bytes, static_cast<std::size_t>(count));
        } else {
          out += '\\';
        }
      }
      i += kUnicodeEscape;
    } else if (EscapeAt(source, i, 'M') && i + kMultibyteEscape <= source.size()) {
      // The digit at i + 3 is skipped: "\M+18140" gives 81, then 40.
      out += static_cast<char>(Hex(source.substr(i + 4, 2)));
      out += static_cast<char>(Hex(source.substr(i + 6, 2)));
      i += kMultibyteEscape;
    } else {
      out += source[i];
      ++i;
    }
  }
  text = std::move(out);
  return text.size();
}
