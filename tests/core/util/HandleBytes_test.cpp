/*
 * Checks the conversions between a handle's text, its eight-byte big-endian counter and a 64-bit
 * number. Two kinds of parser are covered: lenient ones that take either case and turn overlong
 * text into zero, and strict ones that accept only the canonical spelling. The strict parser
 * exists for UTF-16 text and for little-endian file bytes, and both helpers below feed the same
 * text to the two forms so their answers can be compared.
 */
#include "core/util/HandleBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::array<BYTE, 8>;

struct ParseCase {
  const char* text;
  Bytes bytes;
};

// Pairs are counted from the right: "10A" splits into "1" and "0A", which land in the last two
// bytes as 01 0A. In "A1ZZ" the bad pair gives 0 without disturbing A1 beside it.
TEST(HandleBytes, ParsingRightAlignsPairsAndStopsAtNonDigits) {
  for (const ParseCase& c : {
           ParseCase{"1F", {0, 0, 0, 0, 0, 0, 0, 0x1F}},
           ParseCase{"ff", {0, 0, 0, 0, 0, 0, 0, 0xFF}},
           ParseCase{"10A", {0, 0, 0, 0, 0, 0, 0x01, 0x0A}},
           ParseCase{"0123456789abcdef", {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}},
           ParseCase{"", {0, 0, 0, 0, 0, 0, 0, 0}},
           // A pair converts as far as its digits go.
           ParseCase{"1G", {0, 0, 0, 0, 0, 0, 0, 0x01}},
           ParseCase{"G1", {0, 0, 0, 0, 0, 0, 0, 0}},
           ParseCase{"A1ZZ", {0, 0, 0, 0, 0, 0, 0xA1, 0}},
           // Longer than the counter: nothing.
           ParseCase{"10000000000000000", {0, 0, 0, 0, 0, 0, 0, 0}},
       }) {
    Bytes bytes;
    // Filled with a non-zero pattern, so the expected zeros show that the function writes all
    // eight bytes, also for empty or overlong text.
    bytes.fill(0x55);
    KxHexToBytes(CString(c.text), bytes.data());
    EXPECT_EQ(c.bytes, bytes) << c.text;
  }
}

struct TextCase {
  Bytes bytes;
  const char* hex;
  const char* handle;
};

// The hex form drops leading zero bytes but keeps whole pairs, giving "010A". The handle form also
// drops a leading zero digit, giving "10A". A zero counter is the empty text in both.
TEST(HandleBytes, TextFormsSkipLeadingZeros) {
  for (const TextCase& c : {
           TextCase{{0, 0, 0, 0, 0, 0, 0, 0x1F}, "1F", "1F"},
           TextCase{{0, 0, 0, 0, 0, 0, 0x01, 0x0A}, "010A", "10A"},
           TextCase{{0, 0, 0, 0, 0, 0, 0, 0x0A}, "0A", "A"},
           TextCase{{0, 0, 0, 0, 0, 0, 0, 0x10}, "10", "10"},
           TextCase{{0, 0, 0, 0, 0, 0, 0x01, 0x00}, "0100", "100"},
           TextCase{{0, 0, 0, 0, 0, 0, 0, 0}, "", ""},
           TextCase{{0xAB, 0, 0, 0, 0, 0, 0, 0x01}, "AB00000000000001", "AB00000000000001"},
       }) {
    EXPECT_EQ(CString(c.hex), KxBytesToHex(c.bytes.data()));
    EXPECT_EQ(CString(c.handle), KxHandleText(c.bytes.data()));
  }
}

struct IncrementCase {
  Bytes before;
  int n;
  Bytes after;
};

// The carry runs as far left as needed: 00 FF FF FF plus 1 becomes 01 00 00 00. A full counter
// wraps to zero, and a step of 0 or below changes nothing.
TEST(HandleBytes, IncrementCarriesAndWraps) {
  for (const IncrementCase& c : {
           IncrementCase{{0, 0, 0, 0, 0, 0, 0, 0xFF}, 1, {0, 0, 0, 0, 0, 0, 1, 0}},
           IncrementCase{{0, 0, 0, 0, 0, 0, 0, 2}, 11, {0, 0, 0, 0, 0, 0, 0, 0x0D}},
           IncrementCase{{0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF}, 1, {0, 0, 0, 0, 1, 0, 0, 0}},
           IncrementCase{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 1, {0, 0, 0, 0, 0, 0, 0, 0}},
           IncrementCase{{0, 0, 0, 0, 0, 0, 0, 5}, 0, {0, 0, 0, 0, 0, 0, 0, 5}},
           IncrementCase{{0, 0, 0, 0, 0, 0, 0, 5}, -3, {0, 0, 0, 0, 0, 0, 0, 5}},
       }) {
    Bytes bytes = c.before;
    KxIncrementHandleBytes(bytes.data(), c.n);
    EXPECT_EQ(c.after, bytes) << c.n;
  }
}

TEST(HandleBytes, NumericValueIsBigEndian) {
  const Bytes bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};
  EXPECT_EQ(0x0102030405060708ull, KxHandleBytesToU64(bytes.data()));
  EXPECT_EQ(0xFFull, KxHandleValue(u"fF"));
  // Seventeen digits exceed the 16 that eight bytes can hold, so the value is 0 instead of a
  // truncated number.
  EXPECT_EQ(0ull, KxHandleValue(u"12345678901234567"));
}

// Lays the text out as UTF-16LE bytes and parses those; nullopt stands for a refusal.
std::optional<ULONGLONG> ParseLittleEndian(std::u16string_view text) {
  // One byte ahead, so that the characters sit at an odd address.
  std::vector<BYTE> bytes(1 + 2 * text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    bytes[1 + 2 * i] = static_cast<BYTE>(text[i] & 0xFF);
    bytes[2 + 2 * i] = static_cast<BYTE>(text[i] >> 8);
  }
  // A marker value: a refused parse must leave the output as it was.
  ULONGLONG value = 0x5555;
  if (!KxParseHandleLittleEndian(bytes.data() + 1, text.size(), value)) {
    EXPECT_EQ(0x5555u, value);
    return std::nullopt;
  }
  return value;
}

std::optional<ULONGLONG> ParseText(std::u16string_view text) {
  ULONGLONG value = 0;
  if (!KxParseHandleText(text, value)) return std::nullopt;
  return value;
}

// Only a number's very text is a handle kept as its number, from a text or
// from a file's bytes alike.
TEST(HandleBytes, OnlyUpperCaseDigitsWithoutLeadingZeroParse) {
  // Zero is written as the empty text, which is why "0" itself is refused. Sixteen digits still
  // fit, up to all F; a seventeenth is too many.
  const struct {
    const char16_t* text;
    std::optional<ULONGLONG> value;
  } cases[] = {
      {u"", 0},
      {u"7", 7},
      {u"1F", 0x1F},
      {u"ABC", 0xABC},
      {u"F4253", 0xF4253},
      {u"10A0", 0x10A0},
      {u"9AF0E", 0x9AF0E},
      {u"12345678", 0x12345678},
      {u"123456789", 0x123456789},
      {u"FEDCBA9876543210", 0xFEDCBA9876543210},
      {u"FFFFFFFFFFFFFFFF", ~ULONGLONG{0}},
      {u"0", std::nullopt},
      {u"0ABC", std::nullopt},
      {u"01234", std::nullopt},
      {u"10000000000000000", std::nullopt},
      {u"12a4", std::nullopt},
      {u"1234g", std::nullopt},
      {u"1A\u01414", std::nullopt},  // whose low byte alone is "A"
      {u"123\u3000", std::nullopt},  // whose low byte alone is "0"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value, ParseText(c.text)) << CString(c.text).ToUtf8();
    EXPECT_EQ(c.value, ParseLittleEndian(c.text)) << CString(c.text).ToUtf8();
  }
}

// Every length a handle has, with each character in turn made each of the
// characters beside the digits' ranges: the bytes parse as the text does.
TEST(HandleBytes, BytesParseAsTheTextAtEveryLengthAndPlace) {
  // Seventeen digits, one more than fits. The 0 stands at the sixteenth place, so no prefix starts
  // with a zero that would be refused for another reason.
  const std::u16string digits = u"123456789ABCDEF0F";
  // Neighbours of the digit ranges, lower-case letters, a space and a zero character. The last
  // three have the low byte of "0" or "F", so a parser that looked at low bytes alone would accept
  // them.
  const char16_t strangers[] = {u'/', u':', u'@', u'G', u'a', u'f', u' ', u'\0', u'\u0130', u'\u0146', u'\uFF30'};
  for (std::size_t length = 1; length <= digits.size(); ++length) {
    const std::u16string text = digits.substr(0, length);
    ASSERT_EQ(ParseText(text), ParseLittleEndian(text)) << length;
    // Without this, two parsers that both refused good text would still agree with each other.
    ASSERT_EQ(length <= 16, ParseText(text).has_value()) << length;
    for (std::size_t at = 0; at < length; ++at) {
      for (const char16_t stranger : strangers) {
        std::u16string changed = text;
        changed[at] = stranger;
        // The stranger is printed as a number, since some of these characters have no visible
        // form.
        EXPECT_EQ(std::nullopt, ParseLittleEndian(changed)) << length << " " << at << " " << int{stranger};
        EXPECT_EQ(std::nullopt, ParseText(changed)) << length << " " << at << " " << int{stranger};
      }
    }
  }
}

}  // namespace
