// The host's progress line.

#include "tools/quarn/TerminalProgress.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Feeds KxTerminalProgress sequences of fractions and compares the whole text it writes, carriage
// returns and newlines included. The line is ended by Complete or, once something was shown, by
// the destructor.
TEST(TerminalProgress, PrintsEachNewPercentOnceAndEndsTheLine) {
  std::ostringstream err;
  {
    KxTerminalProgress progress(err);
    // 0.371 and 0.372 both come to 37 percent, so the second prints nothing.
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

TEST(TerminalProgress, ACompletedFileEndsAtOneHundredPercentOnce) {
  const struct {
    std::vector<double> steps;
    const char* shown;
  } cases[] = {
      {{0.5, 0.96}, "\r 50%\r 96%\r 100%\n"},
      {{0.5, 1.0}, "\r 50%\r 100%\n"},
      {{}, "\r 100%\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    KxTerminalProgress progress(err);
    for (const double fraction : c.steps) progress.ShowProgress(fraction);
    // Adds the 100 percent after 0.96 or no steps at all, but not a second time after 1.0.
    progress.Complete();
    EXPECT_EQ(c.shown, err.str());
    // The next file starts a line of its own.
    progress.ShowProgress(0.25);
    progress.Complete();
    // The same object must start afresh after Complete, printing 25 although 100 was shown before.
    EXPECT_EQ(std::string(c.shown) + "\r 25%\r 100%\n", err.str());
  }
}

}  // namespace
