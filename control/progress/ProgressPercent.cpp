#include "control/progress/ProgressPercent.h"

#include <cmath>

std::optional<WORD> KxProgressPercent(double fraction) {
  const double percent = std::trunc(fraction * 100.0);
  // The negated test also refuses NaN.
  if (!(percent >= 0.0 && percent <= 100.0)) return std::nullopt;
  return static_cast<WORD>(percent);
}
