#include "core/util/TimeValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "tests/support/ScopedEnvironment.h"

namespace {

TEST(TimeValues, UnixSecondsAndJulianDays) {
  struct Case {
    LONG seconds;
    double julian;
  };
  for (const Case c :
       {Case{0, 2440588.0}, Case{43200, 2440588.5}, Case{86400 * 10957, 2451545.0}, Case{-86400, 2440587.0}}) {
    EXPECT_DOUBLE_EQ(c.julian, KxUnixTimeToJulian(c.seconds)) << c.seconds;
    EXPECT_EQ(c.seconds, KxJulianToUnixTime(c.julian)) << c.julian;
  }
}

TEST(TimeValues, JulianToUnixWrapsIn32BitsAndRefusesNonFiniteDays) {
  // 2440588 + 24856 days lies past 2^31 seconds and wraps as 32-bit times do.
  EXPECT_EQ(static_cast<LONG>(static_cast<DWORD>(24856ULL * 86400)), KxJulianToUnixTime(2440588.0 + 24856));
  EXPECT_EQ(0, KxJulianToUnixTime(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_EQ(0, KxJulianToUnixTime(std::numeric_limits<double>::infinity()));
}

TEST(TimeValues, TimeZoneBiasIsStandardTimeMinutesWest) {
  quarn::test::ScopedEnvironment environment;
  environment.Set("TZ", "EST5EDT,M3.2.0,M11.1.0");
  tzset();
  KxTimeRecord record;
  KxGetTime(record);
  EXPECT_EQ(300, record.timezone);  // whatever the season: daylight saving is in dstflag
  EXPECT_LT(record.millitm, 1000);
  EXPECT_EQ(300 * 60, KxTimeZoneSeconds());
  environment.Set("TZ", "UTC0");
  tzset();
  KxGetTime(record);
  EXPECT_EQ(0, record.timezone);
  EXPECT_EQ(0, record.dstflag);
}

TEST(TimeValues, LocalSecondsAreUtcMinusTheBias) {
  quarn::test::ScopedEnvironment environment;
  environment.Set("TZ", "JST-9");
  tzset();
  const std::time_t before = std::time(nullptr);
  const LONG local = KxGetTimeSeconds();
  const std::time_t after = std::time(nullptr);
  // std::time reads a coarse clock that may lag the precise one by a tick, so
  // the bracket gets one second of slack on either side.
  EXPECT_GE(local, static_cast<LONG>(before + 9 * 3600 - 1));
  EXPECT_LE(local, static_cast<LONG>(after + 9 * 3600 + 1));
}

}  // namespace
