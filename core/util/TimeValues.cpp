#include "core/util/TimeValues.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace {

constexpr double kUnixEpochJulianDay = 2440588.0;
constexpr LONGLONG kSecondsPerDay = 86400;

// Wraps to 32 bits the way the stored times do, without signed overflow.
LONG Wrap32(LONGLONG value) { return static_cast<LONG>(static_cast<DWORD>(static_cast<ULONGLONG>(value))); }

// Seconds west of UTC in standard time for the moment given.
long StandardBiasSeconds(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  const long daylight = local.tm_isdst > 0 ? 3600 : 0;
  return -(local.tm_gmtoff - daylight);
}

}  // namespace

void KxGetTime(KxTimeRecord& record) {
  using namespace std::chrono;
  const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(now / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  record.time = static_cast<LONGLONG>(seconds);
  record.millitm = static_cast<WORD>(now % 1000);
  record.timezone = static_cast<SHORT>(StandardBiasSeconds(seconds) / 60);
  record.dstflag = static_cast<SHORT>(local.tm_isdst > 0 ? 1 : 0);
}

LONG KxTimeZoneSeconds() {
  KxTimeRecord record;
  KxGetTime(record);
  return static_cast<LONG>(record.timezone) * 60;
}

LONG KxGetTimeSeconds() {
  KxTimeRecord record;
  KxGetTime(record);
  return Wrap32(record.time - static_cast<LONGLONG>(record.timezone) * 60);
}

double KxUnixTimeToJulian(LONG seconds) {
  return static_cast<double>(seconds) / static_cast<double>(kSecondsPerDay) + kUnixEpochJulianDay;
}

LONG KxJulianToUnixTime(double julianDay) {
  if (!std::isfinite(julianDay)) return 0;
  // Past this the day count has no meaning for 32-bit times anyway; clamping
  // keeps the conversion to an integer defined.
  const double bounded = std::fmax(-1e13, std::fmin(1e13, julianDay));
  const double days = std::trunc(bounded);
  const double fractionSeconds = std::trunc((bounded - days) * static_cast<double>(kSecondsPerDay));
  const LONGLONG total = static_cast<LONGLONG>(days) * kSecondsPerDay + static_cast<LONGLONG>(fractionSeconds) -
                         static_cast<LONGLONG>(kUnixEpochJulianDay) * kSecondsPerDay;
  return Wrap32(total);
}
