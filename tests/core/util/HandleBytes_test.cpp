#include "core/util/HandleBytes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Bytes = std::array<BYTE, 8>;

struct ParseCase {
  const char* text;
  Bytes bytes;
};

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
  EXPECT_EQ(0ull, KxHandleValue(u"12345678901234567"));
}

}  // namespace
