#include "document/compress/ZlibProgress.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  ULONGLONG consumed;
  ULONGLONG length;
  int percent;
};

// clang-format off
constexpr Case kCases[] = {
    {0, 0, 100},                            // length unknown
    {12345, 0, 100},
    {0, 10, 0},
    {3, 7, 42},                             // rounds down
    {9'999'999, 10'000'000, 99},
    {10'000'000, 10'000'000, 100},
    {5'000'000, 20'000'000, 25},            // large inputs divide the length first
    {4'294'967'295, 4'294'967'295, 100},
    {6'000'000'000, 8'000'000'000, 75},     // past 32 bits
    {11, 10, 100},                          // the file grew while it was read
};
// clang-format on

TEST(ZlibProgress, PercentOfTheInputConsumed) {
  for (const Case& c : kCases) {
    EXPECT_EQ(c.percent, ZlibProgressPercent(c.consumed, c.length)) << c.consumed << " of " << c.length;
  }
}

}  // namespace
