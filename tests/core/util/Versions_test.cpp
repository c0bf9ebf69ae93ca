#include "core/util/Versions.h"

#include <gtest/gtest.h>

namespace {

TEST(Versions, CompareMajorFirstThenMinor) {
  struct Case {
    int major1, minor1, major2, minor2, result;
  };
  for (const Case c : {Case{4, 1, 4, 1, 0}, Case{4, 6, 4, 1, 1}, Case{4, 0, 4, 1, -1}, Case{5, 0, 4, 9, 1},
                       Case{3, 9, 4, 0, -1}, Case{1, 8, 1, 8, 0}}) {
    EXPECT_EQ(c.result, KxCompareVersion(c.major1, c.minor1, c.major2, c.minor2))
        << c.major1 << "." << c.minor1 << " vs " << c.major2 << "." << c.minor2;
  }
}

}  // namespace
