/*
 * Turns hexadecimal fixture text into bytes and bytes back into text. HexBytes walks the text once
 * and keeps a byte's first digit in high until the second arrives, with -1 for none pending. Text
 * from ToHex parses back to the same bytes, as its blanks count as separators.
 */
#include "tests/support/HexBytes.h"

#include <stdexcept>

namespace quarn::test {

namespace {

int DigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

bool IsSeparator(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '|'; }

}  // namespace

std::vector<std::uint8_t> HexBytes(std::string_view text) {
  std::vector<std::uint8_t> bytes;
  int high = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '#') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (IsSeparator(ch)) {
      // A byte's two digits must touch: "0 7" throws here instead of becoming 07.
      if (high >= 0) throw std::invalid_argument("hex fixture: odd digit before a separator");
      continue;
    }
    const int digit = DigitValue(ch);
    if (digit < 0) throw std::invalid_argument(std::string("hex fixture: unexpected character ") + ch);
    if (high < 0) {
      high = digit;
    } else {
      // "1F" gives 1 * 16 + 15 = 31, and the largest pair, "FF", gives 255, so the cast loses
      // nothing.
      bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  if (high >= 0) throw std::invalid_argument("hex fixture: odd number of digits");
  return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    if (!text.empty()) text.push_back(' ');
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace quarn::test
