#include "document/compress/ZlibProgress.h"

#include <gtest/gtest.h>

namespace {

TEST(ZlibProgress, PercentOfTheInputConsumed) {
  struct Case {
    ULONGLONG consumed;
    ULONGLONG length;
    int percent;
  };
  for (const Case c : {
           Case{0, 0, 100},                       // length unknown
           Case{12345, 0, 100},
           Case{0, 10, 0},
           Case{3, 7, 42},                        // rounds down
           Case{9'999'999, 10'000'000, 99},
           Case{10'000'000, 10'000'000, 100},
           Case{5'000'000, 20'000'000, 25},       // large inputs divide the length first
           Case{4'294'967'295, 4'294'967'295, 100},
           Case{6'000'000'000, 8'000'000'000, 75},  // past 32 bits
           Case{11, 10, 100},                     // the file grew while it was read
       }) {
    EXPECT_EQ(c.percent, ZlibProgressPercent(c.consumed, c.length)) << c.consumed << " of " << c.length;
  }
}

}  // namespace
