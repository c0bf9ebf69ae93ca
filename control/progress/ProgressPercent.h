#pragma once

// The percent rule of the progress road: fraction x 100, truncated toward
// zero. Only 0..100 is a percent; anything else (fractions above 1.0 or below
// 0, NaN, infinities) is none, so a huge fraction cannot wrap around into a
// small 16-bit percent.

#include <optional>

#include "platform/win32/Types.h"

std::optional<WORD> KxProgressPercent(double fraction);
