#pragma once

// The current time as the C runtime's millisecond time record gives it, and
// the conversions between Unix seconds and Julian day numbers used by the file
// properties and the view's timers.

#include "platform/win32/Types.h"

struct KxTimeRecord {
  LONGLONG time = 0;   // seconds since 1970-01-01 UTC
  WORD millitm = 0;    // milliseconds within that second
  SHORT timezone = 0;  // minutes west of UTC, standard time (no daylight saving)
  SHORT dstflag = 0;   // non-zero while daylight saving time is in effect
};

void KxGetTime(KxTimeRecord& record);

// The time-zone minutes x 60.
LONG KxTimeZoneSeconds();

// The current time minus the time-zone bias, truncated to 32 bits: local
// standard-time seconds since 1970 (daylight saving is not applied).
LONG KxGetTimeSeconds();

// seconds / 86400 + 2440588.0.
double KxUnixTimeToJulian(LONG seconds);

// Whole days x 86400 + the whole seconds of the day's fraction - 2440588 x 86400,
// in 32-bit arithmetic (wrapping, as the stored times do). Day numbers that are
// not finite give 0.
LONG KxJulianToUnixTime(double julianDay);
