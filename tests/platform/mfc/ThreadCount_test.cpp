/*
 * Runs one table of start values through KxCountUp and KxCountDownToZero, and repeats it after a
 * second thread has run, so plain and atomic counting must give the same answers.
 */
#include "platform/mfc/ThreadCount.h"

#include <gtest/gtest.h>
#include <sys/single_threaded.h>

#include <atomic>
#include <limits>
#include <thread>

namespace {

constexpr LONG kMost = std::numeric_limits<LONG>::max();

struct CountCase {
  LONG start;
  LONG afterDown;  // KxCountDownToZero leaves this
  LONG afterUp;    // KxCountUp gives and leaves this
};

// At 0 or below the count down changes nothing. Counting up from kMost wraps to the smallest LONG.
constexpr CountCase kCases[] = {
    {2, 1, 3}, {1, 0, 2}, {0, 0, 1}, {-1, -1, 0}, {kMost, kMost - 1, std::numeric_limits<LONG>::min()},
};

// Both counts answer alike whether they count plainly or atomically.
void ExpectCountsFollowTheirRule() {
  for (const CountCase& c : kCases) {
    std::atomic<LONG> down{c.start};
    // The count down answers with the value before the step: from 2 it gives 2 and leaves 1.
    EXPECT_EQ(KxCountDownToZero(down), c.start) << c.start;
    EXPECT_EQ(down.load(), c.afterDown) << c.start;
    std::atomic<LONG> up{c.start};
    EXPECT_EQ(KxCountUp(up), c.afterUp) << c.start;
    EXPECT_EQ(up.load(), c.afterUp) << c.start;
  }
}

TEST(ThreadCount, CountsAlikeBeforeAndAfterASecondThread) {
  if (__libc_single_threaded) ExpectCountsFollowTheirRule();
  std::atomic<LONG> shared{0};
  std::thread other([&shared] {
    for (int i = 0; i < 1000; ++i) KxCountUp(shared);
  });
  for (int i = 0; i < 1000; ++i) KxCountUp(shared);
  other.join();
  EXPECT_FALSE(__libc_single_threaded);
  EXPECT_EQ(shared.load(), 2000);
  ExpectCountsFollowTheirRule();
}

}  // namespace
