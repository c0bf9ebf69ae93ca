// The host's progress line.

#include "tools/quarn/TerminalProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(TerminalProgress, PrintsEachNewPercentOnceAndEndsTheLine) {
  std::ostringstream err;
  {
    KxTerminalProgress progress(err);
    for (double fraction : {0.001, 0.371, 0.372, 0.5, 1.2, 0.0, 1.0}) progress.ShowProgress(fraction);
  }
  // 0 (start and the finishing report) and fractions beyond 1 print nothing.
  EXPECT_EQ("\r 37%\r 50%\r 100%\n", err.str());
}

TEST(TerminalProgress, NothingShownMeansNothingPrinted) {
  std::ostringstream err;
  { KxTerminalProgress progress(err); }
  EXPECT_EQ("", err.str());
}

}  // namespace
