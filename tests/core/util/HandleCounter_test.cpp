/*
 * Checks the numeric forms of the eight-byte handle counter: powers of 256, and conversion to and
 * from double and from a 64-bit integer. The bytes are big-endian throughout, and a double outside
 * the counter's range is clamped.
 */
#include "core/util/HandleCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Bytes = std::array<BYTE, 8>;

TEST(HandleCounter, Pow256) {
  // Exponents below zero act as 0.
  EXPECT_EQ(1u, KxPow256(-3));
  EXPECT_EQ(1u, KxPow256(0));
  EXPECT_EQ(256u, KxPow256(1));
  EXPECT_EQ(ULONGLONG{1} << 56, KxPow256(7));
}

struct Case {
  Bytes bytes;
  ULONGLONG value;
};

// The values are exactly representable as double, which lets the test compare with plain equality.
// The last, 2^53 - 1, fills the whole mantissa.
const Case kCases[] = {
    {{0, 0, 0, 0, 0, 0, 0, 0}, 0},
    {{0, 0, 0, 0, 0, 0, 0, 0x1F}, 0x1F},
    {{0, 0, 0, 0, 0, 0, 0x01, 0x0A}, 0x010A},
    {{0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78}, 0x12345678},
    {{0x01, 0, 0, 0, 0, 0, 0, 0}, ULONGLONG{1} << 56},
    {{0x00, 0x1F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, (ULONGLONG{1} << 53) - 1},
};

TEST(HandleCounter, BytesAreBigEndianInBothNumericForms) {
  for (const Case& c : kCases) {
    EXPECT_EQ(static_cast<double>(c.value), KxHandleBytesToDouble(c.bytes.data())) << c.value;

    Bytes fromInteger{};
    KxU64ToHandleBytes(c.value, fromInteger.data());
    EXPECT_EQ(c.bytes, fromInteger) << c.value;

    Bytes fromDouble{};
    KxDoubleToHandleBytes(static_cast<double>(c.value), fromDouble.data());
    EXPECT_EQ(c.bytes, fromDouble) << c.value;
  }
}

TEST(HandleCounter, DoubleDropsItsFraction) {
  Bytes bytes{};
  // 258 is 1 * 256 + 2; the .75 is cut off, not rounded up to 259.
  KxDoubleToHandleBytes(258.75, bytes.data());
  EXPECT_EQ((Bytes{0, 0, 0, 0, 0, 0, 1, 2}), bytes);
}

TEST(HandleCounter, DoublesNoCounterCanHoldAreClamped) {
  const Bytes zero{};
  const Bytes full{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  struct Clamp {
    double value;
    Bytes expected;
  };
  // 18446744073709551616 is 2^64, one more than eight bytes can hold. NaN goes to zero together
  // with the negatives.
  for (const Clamp& c : {Clamp{-1.0, zero}, Clamp{std::nan(""), zero}, Clamp{1e30, full},
                         Clamp{std::numeric_limits<double>::infinity(), full}, Clamp{18446744073709551616.0, full}}) {
    Bytes bytes{1, 2, 3, 4, 5, 6, 7, 8};
    KxDoubleToHandleBytes(c.value, bytes.data());
    EXPECT_EQ(c.expected, bytes) << c.value;
  }
}

}  // namespace
