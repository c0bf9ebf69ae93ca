#pragma once

// Where a host command writes: its normal output, its messages, and whether
// progress steps are shown (stderr is a terminal, or --progress).

#include <iosfwd>

struct KxHostStreams {
  std::ostream& out;
  std::ostream& err;
  bool showProgress = false;
};
