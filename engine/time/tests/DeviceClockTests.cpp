/*
 * Checks a date value counted in microseconds from 1970 against the C library's calendar, then the
 * process-wide clock that hands such values out. The date tests build their expectations with the
 * two helpers below, and since equality ignores the kind, they ask for Kind() separately where it
 * matters. The clock tests either install a fixed source or change the TZ environment variable.
 * Both are shared by the whole process, so each test has to put back what it found, or later tests
 * would read the wrong time or zone.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DeviceClock;
using Engine::ScopedDeviceClock;

// Unix seconds of a UTC civil time through the C library, independent of the code under test.
int64_t UnixSeconds(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  // The tm fields count years from 1900 and months from 0; the value-initialised rest stays zero.
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  // timegm ignores TZ, so the zone tests cannot disturb it. It normalises parts out of range (31
  // April becomes 1 May) instead of failing, so it is a reference for valid dates only.
  return static_cast<int64_t>(timegm(&tm));
}

DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int microsecond = 0) {
  return DateTime::FromCivil(DateTimeKind::Utc, year, month, day, hour, minute, second, microsecond);
}

// ---- DateTime ----

TEST(DateTime, CivilPartsRoundTripAndAgreeWithTheCLibraryBeforeAndAfter1970) {
  struct Case {
    int year, month, day, hour, minute, second, microsecond;
    int weekday;
  };
  // The last column is the weekday with Sunday as 0: 1 January 1970 was a Thursday, hence 4. The
  // rows include both ends of the range, a leap day and the last half second before 1970.
  const Case cases[] = {
      {1970, 1, 1, 0, 0, 0, 0, 4},           {1969, 12, 31, 23, 59, 59, 500000, 3},
      {1, 1, 1, 0, 0, 0, 0, 1},              {9999, 12, 31, 23, 59, 59, 999999, 5},
      {2024, 2, 29, 12, 34, 56, 7, 4},       {2024, 3, 4, 3, 0, 0, 0, 1},
      {1900, 3, 1, 6, 7, 8, 999999, 4},      {2038, 1, 19, 3, 14, 8, 1, 2},
  };
  for (const Case& c : cases) {
    const DateTime value = Utc(c.year, c.month, c.day, c.hour, c.minute, c.second, c.microsecond);
    SCOPED_TRACE(value.ToString());
    // Microseconds count forward even before 1970: 1969-12-31 23:59:59.5 is -1 s × 1,000,000 +
    // 500,000 = -500,000. Splitting that back into parts must round down, as rounding towards zero
    // would land in 1970.
    EXPECT_EQ(value.UnixMicroseconds(),
              UnixSeconds(c.year, c.month, c.day, c.hour, c.minute, c.second) * 1'000'000 + c.microsecond);
    EXPECT_EQ(value.Year(), c.year);
    EXPECT_EQ(value.Month(), c.month);
    EXPECT_EQ(value.Day(), c.day);
    EXPECT_EQ(value.Hour(), c.hour);
    EXPECT_EQ(value.Minute(), c.minute);
    EXPECT_EQ(value.Second(), c.second);
    EXPECT_EQ(value.Microsecond(), c.microsecond);
    EXPECT_EQ(value.DayOfWeek(), c.weekday);
    EXPECT_EQ(value.Date(), Utc(c.year, c.month, c.day));
    EXPECT_EQ(value.Kind(), DateTimeKind::Utc);
  }
}

TEST(DateTime, BuildingFromPartsOutOfRangeFails) {
  struct Case {
    int year, month, day, hour, minute, second, microsecond;
  };
  // Each row has exactly one bad part, so a missing check on that part cannot hide behind another.
  // Second 60 is refused too, which rules out leap seconds.
  const Case cases[] = {
      {0, 1, 1, 0, 0, 0, 0},       {10000, 1, 1, 0, 0, 0, 0},    {2023, 2, 29, 0, 0, 0, 0},
      {2024, 4, 31, 0, 0, 0, 0},   {2024, 13, 1, 0, 0, 0, 0},    {2024, 1, 0, 0, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0, 0},   {2024, 1, 1, 0, 60, 0, 0},    {2024, 1, 1, 0, 0, 60, 0},
      {2024, 1, 1, 0, 0, 0, -1},   {2024, 1, 1, 0, 0, 0, 1000000},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(Utc(c.year, c.month, c.day, c.hour, c.minute, c.second, c.microsecond),
                 Engine::ArgumentOutOfRangeException)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second << "."
        << c.microsecond;
  }
  // INT64_MAX seconds do not fit in 64 bits once scaled to microseconds, so the range has to be
  // checked without relying on a wrapped product.
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX, DateTimeKind::Utc), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(DateTime::FromUnixMicroseconds(DateTime::kMinMicroseconds - 1, DateTimeKind::Utc),
               Engine::ArgumentOutOfRangeException);
}

TEST(DateTime, ArithmeticKeepsTheKindAndFailsInsteadOfLeavingTheRange) {
  const DateTime local = DateTime::FromCivil(DateTimeKind::Local, 2024, 12, 31, 23, 59, 59, 250000);
  EXPECT_EQ(local.AddSeconds(1), DateTime::FromCivil(DateTimeKind::Local, 2025, 1, 1, 0, 0, 0, 250000));
  EXPECT_EQ(local.AddSeconds(1).Kind(), DateTimeKind::Local);
  // 2024 has 366 days, so going back that many from its last day gives the last day of 2023.
  EXPECT_EQ(local.AddDays(-366), DateTime::FromCivil(DateTimeKind::Local, 2023, 12, 31, 23, 59, 59, 250000));
  EXPECT_EQ(local.AddMicroseconds(750000).Microsecond(), 0);

  const DateTime last = DateTime::FromUnixMicroseconds(DateTime::kMaxMicroseconds, DateTimeKind::Utc);
  const DateTime first = DateTime::FromUnixMicroseconds(DateTime::kMinMicroseconds, DateTimeKind::Utc);
  EXPECT_EQ(last, Utc(9999, 12, 31, 23, 59, 59, 999999));
  EXPECT_EQ(first, Utc(1, 1, 1));
  EXPECT_THROW(last.AddMicroseconds(1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(first.AddSeconds(-1), Engine::ArgumentOutOfRangeException);
  // The undivided values overflow when added or scaled. A thousandth of them, taken as
  // microseconds, is only about 292 years and fits in 64 bits, so there the calendar range itself
  // must refuse it.
  for (const int64_t huge : {INT64_MAX, INT64_MIN, INT64_MAX / 1000, INT64_MIN / 1000}) {
    // Starting from the end the step points to matters: 292 years forward from year 1 would be a
    // valid date and would not throw.
    const DateTime edge = huge > 0 ? last : first;
    EXPECT_THROW(edge.AddSeconds(huge), Engine::ArgumentOutOfRangeException) << huge;
    EXPECT_THROW(edge.AddDays(huge), Engine::ArgumentOutOfRangeException) << huge;
    EXPECT_THROW(edge.AddMicroseconds(huge), Engine::ArgumentOutOfRangeException) << huge;
  }
  // The longest whole-second step that must still succeed: 253402300799 + 62135596800 =
  // 315537897599 seconds. The division drops the last 999999 microseconds, so the result ends on a
  // full second.
  EXPECT_EQ(first.AddSeconds(DateTime::kMaxMicroseconds / 1'000'000 - DateTime::kMinMicroseconds / 1'000'000),
            Utc(9999, 12, 31, 23, 59, 59));
}

TEST(DateTime, AddYearsKeepsTheClockTimeAndMovesTheTwentyNinthOfFebruaryToTheTwentyEighth) {
  EXPECT_EQ(Utc(2024, 2, 29, 23, 59, 59, 500000).AddYears(1), Utc(2025, 2, 28, 23, 59, 59, 500000));
  EXPECT_EQ(Utc(2024, 2, 29, 6).AddYears(-1), Utc(2023, 2, 28, 6));
  // 2028 is a leap year, so the 29th exists and is kept.
  EXPECT_EQ(Utc(2024, 2, 29, 6).AddYears(4), Utc(2028, 2, 29, 6));
  // The count goes from negative to positive here, and the time of day must survive the crossing.
  EXPECT_EQ(Utc(1969, 12, 31, 23, 59, 59, 1).AddYears(1), Utc(1970, 12, 31, 23, 59, 59, 1));
  EXPECT_THROW(Utc(9999, 1, 1).AddYears(1), Engine::ArgumentOutOfRangeException);
}

TEST(DateTime, ComparisonsLookAtTheClockReadingOnly) {
  const DateTime utc = Utc(2024, 3, 4, 3);
  const DateTime local = DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 4, 3);
  // In a zone away from UTC these are different instants, yet they compare equal; convert to one
  // kind before comparing moments.
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, local.AddMicroseconds(1));
  EXPECT_GT(utc, DateTime::FromCivil(DateTimeKind::Unspecified, 2024, 3, 4, 2, 59, 59, 999999));
  EXPECT_EQ(DateTime(), DateTime::FromUnixSeconds(0, DateTimeKind::Utc));
}

TEST(DateTime, ToStringIsIsoWithMicrosecondsWhenPresentAndZOnlyForUtc) {
  EXPECT_EQ(Utc(2024, 3, 4, 3).ToString(), "2024-03-04T03:00:00Z");
  // The fraction is printed with six digits or not at all, so 7 microseconds become .000007, and
  // the year is padded to four digits.
  EXPECT_EQ(Utc(1969, 12, 31, 23, 59, 59, 500000).ToString(), "1969-12-31T23:59:59.500000Z");
  EXPECT_EQ(DateTime::FromCivil(DateTimeKind::Local, 1, 1, 1, 0, 0, 0, 7).ToString(), "0001-01-01T00:00:00.000007");
}

// ---- DeviceClock ----

TEST(DeviceClock, AScopedClockFixesNowAndTheOffsetAndRestoresWhatWasBefore) {
  const auto system = DeviceClock::Source();
  {
    ScopedDeviceClock outer(Utc(2024, 3, 4, 12, 0, 0, 250000), 3600);
    EXPECT_EQ(DeviceClock::UtcNow(), Utc(2024, 3, 4, 12, 0, 0, 250000));
    EXPECT_EQ(DeviceClock::UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DeviceClock::LocalOffsetSeconds(), 3600);
    // Local time is UTC plus the offset: 12:00:00.25 + 3600 s = 13:00:00.25.
    EXPECT_EQ(DeviceClock::Now(), DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 4, 13, 0, 0, 250000));
    EXPECT_EQ(DeviceClock::Now().Kind(), DateTimeKind::Local);

    // The steps add up and may be negative: 12:00:00.25 + 10 s - 0.25 s = 12:00:10, which at five
    // hours behind UTC reads 07:00:10.
    outer.AdvanceSeconds(10);
    outer.AdvanceMicroseconds(-250000);
    outer.SetLocalOffsetSeconds(-5 * 3600);
    EXPECT_EQ(DeviceClock::UtcNow(), Utc(2024, 3, 4, 12, 0, 10));
    EXPECT_EQ(DeviceClock::Now(), DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 4, 7, 0, 10));
    {
      // Without an offset argument the inner clock uses 0 and does not inherit the outer one's
      // -18000.
      ScopedDeviceClock inner(Utc(2000, 1, 1));
      EXPECT_EQ(DeviceClock::UtcNow(), Utc(2000, 1, 1));
      EXPECT_EQ(DeviceClock::LocalOffsetSeconds(), 0);
    }
    // The outer clock comes back with its advances kept, not at the time it was created with.
    EXPECT_EQ(DeviceClock::UtcNow(), Utc(2024, 3, 4, 12, 0, 10));
  }
  EXPECT_EQ(DeviceClock::Source(), system);
}

TEST(DeviceClock, SettingNoSourcePutsBackTheSystemClock) {
  const auto system = DeviceClock::Source();
  ScopedDeviceClock fixed(Utc(2000, 1, 1));
  DeviceClock::SetSource(nullptr);
  EXPECT_EQ(DeviceClock::Source(), system);
  // The fixed clock stands in 2000, so a reading after 2020 must come from the system; the
  // machine's own date has to be later than that.
  EXPECT_GT(DeviceClock::UtcNow(), Utc(2020, 1, 1));
}

TEST(DeviceClock, TheSystemClockReadsTheRealTimeAndTheLocalZone) {
  // The precise real-time clock: time() may read a coarse one that lags a few milliseconds behind.
  const auto realtimeMicroseconds = [] {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
  };
  const int64_t before = realtimeMicroseconds();
  const DateTime now = DeviceClock::UtcNow();
  const int64_t after = realtimeMicroseconds();
  // The reading must lie between the two taken around it. The bounds are inclusive because all
  // three can fall in the same microsecond.
  EXPECT_GE(now.UnixMicroseconds(), before);
  EXPECT_LE(now.UnixMicroseconds(), after);

  const char* previous = getenv("TZ");
  // The value is copied because setenv may invalidate the pointer from getenv; the optional tells
  // an unset variable from an empty one.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  // POSIX zone strings count hours west of UTC, so the sign is reversed: -5:30 lies east and gives
  // 5 × 3600 + 1800 = 19800, while 3 gives -10800.
  setenv("TZ", "<+0530>-5:30", 1);
  EXPECT_EQ(DeviceClock::LocalOffsetSeconds(), 19800);
  setenv("TZ", "<-03>3", 1);
  EXPECT_EQ(DeviceClock::LocalOffsetSeconds(), -10800);
  const DateTime local = DeviceClock::Now();
  const DateTime utc = DeviceClock::UtcNow();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  // The two clocks are read one after the other, so the three-hour gap is checked with five
  // seconds of tolerance.
  EXPECT_NEAR(static_cast<double>(utc.UnixMicroseconds() - local.UnixMicroseconds()), 10800e6, 5e6);
  // A failed EXPECT lets the test run on, so the restore is reached; an ASSERT above would return
  // before it.
  if (saved) setenv("TZ", saved->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

// The zone is cached; every way the environment's TZ can change is seen by the next read.
TEST(DeviceClock, EveryChangeOfTheZoneVariableIsSeenAtOnce) {
  const char* previous = getenv("TZ");
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  const auto systemOffset = [] {
    // localtime_r need not reread TZ by itself, so tzset comes first to make the expected offset
    // current.
    tzset();
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  // Order matters: each step starts from the environment the one before left, and the unrelated
  // variable changes the environment while TZ stays the same.
  const std::vector<Step> steps = {
      {"unset", [] { unsetenv("TZ"); }},
      {"set while unset", [] { setenv("TZ", "<+02>-2", 1); }},
      {"another variable added", [] { setenv("VNT_CLOCK_TEST_OTHER", "1", 1); }},
      {"replaced", [] { setenv("TZ", "<-07>7", 1); }},
      {"another variable removed", [] { unsetenv("VNT_CLOCK_TEST_OTHER"); }},
      {"replaced again", [] { setenv("TZ", "<+0930>-9:30", 1); }},
      {"unset again", [] { unsetenv("TZ"); }},
      {"another added while unset, then TZ", [] {
         setenv("VNT_CLOCK_TEST_OTHER", "2", 1);
         // The result is dropped on purpose: the read lets the clock see this intermediate
         // environment before the next change.
         DeviceClock::LocalOffsetSeconds();
         unsetenv("VNT_CLOCK_TEST_OTHER");
         DeviceClock::LocalOffsetSeconds();
         setenv("TZ", "<+04>-4", 1);
       }},
  };
  for (const auto& step : steps) {
    step.change();
    // Read before systemOffset(), whose tzset would otherwise refresh the C library's zone first
    // and could hide a stale cache.
    const int64_t seen = DeviceClock::LocalOffsetSeconds();
    EXPECT_EQ(seen, systemOffset()) << step.what;
    const DateTime local = DeviceClock::Now();
    EXPECT_NEAR(static_cast<double>(local.UnixMicroseconds() - DeviceClock::UtcNow().UnixMicroseconds()),
                static_cast<double>(seen) * 1e6, 5e6)
        << step.what;
  }
  // The last step has already removed the other variable, so only TZ needs restoring.
  if (saved) setenv("TZ", saved->c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

}  // namespace
