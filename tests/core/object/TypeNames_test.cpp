/*
 * Checks the two-way map between name literals and one-byte numbers: asking for a number registers
 * a new name, and the number leads back to the same pointer. Names stay registered between the
 * tests, so they compare numbers with each other and expect no fixed value but zero.
 */
#include "core/object/TypeNames.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

constexpr const char16_t* kFirst = u"KXFIRSTNAME";
constexpr const char16_t* kSecond = u"KXSECONDNAME";

TEST(KxTypeNames, NullIsNumberZeroAndZeroNamesNothing) {
  EXPECT_EQ(KxTypeNames::NumberOf(nullptr), 0);
  EXPECT_EQ(KxTypeNames::NameOf(0), nullptr);
}

TEST(KxTypeNames, EachLiteralKeepsOneNumberThatGivesItBack) {
  const BYTE first = KxTypeNames::NumberOf(kFirst);
  const BYTE second = KxTypeNames::NumberOf(kSecond);
  EXPECT_NE(first, 0);
  EXPECT_NE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_EQ(KxTypeNames::NumberOf(kFirst), first);
  // Comparing char16_t pointers compares addresses: the very literal must come back, not merely an
  // equal text.
  EXPECT_EQ(KxTypeNames::NameOf(first), kFirst);
  EXPECT_EQ(KxTypeNames::NameOf(second), kSecond);
}

TEST(KxTypeNames, ANumberNotGivenNamesNothing) {
  EXPECT_EQ(KxTypeNames::NameOf(static_cast<BYTE>(KxTypeNames::kCapacity)), nullptr);
}

TEST(KxTypeNames, ThreadsAskingForTheSameNewNameGetOneNumber) {
  static constexpr const char16_t* kShared = u"KXTHREADNAME";
  std::vector<BYTE> numbers(8);
  std::vector<std::thread> threads;
  // The vector has its full size beforehand, so the captured references stay valid.
  for (BYTE& number : numbers) threads.emplace_back([&number] { number = KxTypeNames::NumberOf(kShared); });
  for (std::thread& thread : threads) thread.join();
  for (const BYTE number : numbers) EXPECT_EQ(number, numbers.front());
  EXPECT_EQ(KxTypeNames::NameOf(numbers.front()), kShared);
}

}  // namespace
