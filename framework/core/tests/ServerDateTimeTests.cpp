/*
 * Checks a server clock that adds an offset to the device clock, along with its timestamp
 * conversions, daily moments, cron lookups and event windows. The fixture holds the device clock
 * still, so expected values are exact: a test sets the device, may shift the server by an offset,
 * then reads. Expected moments are written as UTC text; At turns them into Unix seconds and Show
 * turns results back, both through the C library.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/time/ServerDateTime.h"

using namespace Orvex::Core;
using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

// "YYYY-MM-DD HH:MM:SS" in UTC to Unix seconds, through the C library rather than the code under test.
int64_t At(const std::string& text) {
  std::tm tm{};
  const int read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                               &tm.tm_min, &tm.tm_sec);
  // ASSERT macros need a function returning void, so a malformed text is only reported here and
  // the conversion carries on with the fields read so far.
  EXPECT_EQ(read, 6) << text;
  // std::tm counts years from 1900 and months from 0: March 2024 becomes 124 and 2. Show adds both
  // back.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  return static_cast<int64_t>(timegm(&tm));
}

// Reverses At, so that a failed comparison prints dates instead of raw seconds. gmtime_r keeps the
// machine's own time zone out of the result.
std::string Show(int64_t utc) {
  const time_t t = static_cast<time_t>(utc);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

std::vector<std::string> Show(const std::vector<int64_t>& utc) {
  std::vector<std::string> texts;
  for (const int64_t t : utc) texts.push_back(Show(t));
  return texts;
}

// The microseconds always move the moment later, also before 1970: 23:59:59 on 1969-12-31 with
// 500000 is -1,000,000 + 500,000, half a second before the epoch.
DateTime UtcAt(const std::string& text, int microsecond = 0) {
  return DateTime::FromUnixMicroseconds(At(text) * 1'000'000 + microsecond, DateTimeKind::Utc);
}

// A device clock standing still at a chosen moment, one hour east of UTC, and a fresh server clock.
class ServerDateTimeTest : public ::testing::Test {
 protected:
  // Moves only the device; an offset already given to the clock stays in force on top of the new
  // time.
  void SetDevice(const std::string& utc, int microsecond = 0) { device.Set(UtcAt(utc, microsecond)); }

  // Declared before the clock, so the fixed device time is in place first and is removed last. The
  // 3600 makes noon UTC read as 13:00 local.
  Engine::ScopedDeviceClock device{UtcAt("2024-03-04 12:00:00"), 3600};
  ServerDateTime clock;
};

// Together with kMondayEnd this gives a window of six hours a week, Monday 00:00 to 06:00.
// 2024-03-04, used throughout, is a Monday.
constexpr const char* kMondayStart = "0 0 * * 1";
constexpr const char* kMondayEnd = "0 6 * * 1";

}  // namespace

// ---- Clock and offset ----

TEST_F(ServerDateTimeTest, FollowsTheDeviceClockUntilTheFirstServerTime) {
  // The 0.7 seconds survive in both DateTime results, but the timestamp drops them.
  SetDevice("2024-03-04 12:00:00", 700000);
  EXPECT_EQ(clock.GetUtcNow(), UtcAt("2024-03-04 12:00:00", 700000));
  EXPECT_EQ(clock.GetUtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(clock.GetNow(), DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 4, 13, 0, 0, 700000));
  EXPECT_EQ(clock.GetNow().Kind(), DateTimeKind::Local);
  EXPECT_EQ(clock.GetCurrentTimestamp(), At("2024-03-04 12:00:00"));
}

TEST_F(ServerDateTimeTest, AServerTimeMessageSetsTheOffsetFromTheDeviceSecondsAndEachReplacesTheLast) {
  // As the message is an aggregate with a base class, its initializers below start with an empty
  // {} for the IMessage part, followed by the timestamp.
  static_assert(std::is_aggregate_v<ServerTimestampUpdateMessage> &&
                std::is_base_of_v<IMessage, ServerTimestampUpdateMessage>);
  const int64_t deviceSeconds = At("2024-03-04 12:00:00");
  SetDevice("2024-03-04 12:00:00", 999999);  // the device's own seconds are truncated: still 12:00:00

  // The offset is the message's time minus the device's whole seconds, 1000 here. The device's
  // fraction is not part of it, so it reappears in the result: 12:00:00.999999 plus 16 min 40 s.
  UpdateServerTimeOffset(clock, ServerTimestampUpdateMessage{{}, deviceSeconds + 1000});
  EXPECT_EQ(clock.GetCurrentTimestamp(), deviceSeconds + 1000);
  EXPECT_EQ(clock.GetUtcNow(), UtcAt("2024-03-04 12:16:40", 999999));
  EXPECT_EQ(clock.GetNow(), DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 4, 13, 16, 40, 999999));

  device.AdvanceSeconds(30);
  EXPECT_EQ(clock.GetCurrentTimestamp(), deviceSeconds + 1030);

  // The device has moved on to 12:00:30, so the new offset is -90 seconds. It replaces the 1000
  // and is not added to it.
  UpdateServerTimeOffset(clock, ServerTimestampUpdateMessage{{}, deviceSeconds - 60});
  EXPECT_EQ(clock.GetCurrentTimestamp(), deviceSeconds - 60);

  // The member function takes the offset itself, not a server time, so 0 brings back plain device
  // time, now 30 seconds on.
  clock.UpdateServerTimeOffset(0);
  EXPECT_EQ(clock.GetCurrentTimestamp(), deviceSeconds + 30);
}

TEST_F(ServerDateTimeTest, StaticAccessorsReadTheSingleInstance) {
  const auto instance = ServerDateTime::Instance();
  ASSERT_EQ(instance, ServerDateTime::Instance());
  instance->UpdateServerTimeOffset(50);
  const DateTime utc = ServerDateTime::UtcNow();
  const DateTime local = ServerDateTime::Now();
  const int64_t timestamp = ServerDateTime::CurrentTimestamp();
  // The single instance outlives this test, so its offset is put back before anything is checked.
  // That is why the three readings are first stored in locals.
  instance->UpdateServerTimeOffset(0);

  EXPECT_EQ(utc, UtcAt("2024-03-04 12:00:50"));
  EXPECT_EQ(local, DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 4, 13, 0, 50));
  EXPECT_EQ(timestamp, At("2024-03-04 12:00:50"));
  EXPECT_EQ(clock.GetCurrentTimestamp(), At("2024-03-04 12:00:00"));  // other instances keep their own offset
}

TEST_F(ServerDateTimeTest, AnOffsetBeyondTheCalendarFailsOnReadInsteadOfWrapping) {
  // INT64_MIN minus the device's positive seconds does not fit in 64 bits. The update must still
  // pass without an error; the failure belongs to the reads.
  UpdateServerTimeOffset(clock, ServerTimestampUpdateMessage{{}, INT64_MIN});
  EXPECT_THROW(clock.GetCurrentTimestamp(), Engine::ArgumentOutOfRangeException);
  clock.UpdateServerTimeOffset(INT64_MAX);
  EXPECT_THROW(clock.GetUtcNow(), Engine::ArgumentOutOfRangeException);
}

// ---- Conversions ----

TEST(ServerDateTimeConversions, TimestampsAreWholeSecondsAndMillisecondsTruncatedTowardZero) {
  struct Case {
    DateTime value;
    int64_t seconds;
    int64_t milliseconds;
  };
  // Truncation differs from rounding down only before 1970: half a second before the epoch is 0
  // seconds, where rounding down gives -1. In the third row -999,001 microseconds become -999
  // milliseconds, not -1000.
  const Case cases[] = {
      {UtcAt("1969-12-31 23:59:59", 500000), 0, -500},
      {UtcAt("1969-12-31 23:59:58", 500000), -1, -1500},
      {UtcAt("1969-12-31 23:59:59", 999), 0, -999},
      {UtcAt("1970-01-01 00:00:00", 999999), 0, 999},
      {UtcAt("2024-03-04 03:00:00", 250999), 1709521200, 1709521200250},
      {DateTime::FromUnixMicroseconds(DateTime::kMinMicroseconds, DateTimeKind::Utc), -62135596800,
       -62135596800000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTimeExtension::ConvertToTimestamp(c.value), c.seconds) << c.value.ToString();
    EXPECT_EQ(DateTimeExtension::ConvertToTimestampInMilliseconds(c.value), c.milliseconds) << c.value.ToString();
  }
  EXPECT_EQ(DateTimeExtension::Epoch, DateTime::FromCivil(DateTimeKind::Utc, 1970, 1, 1));
  EXPECT_EQ(DateTimeExtension::Epoch.Kind(), DateTimeKind::Utc);
}

TEST_F(ServerDateTimeTest, ALocalTimeConvertsAsIfItWereUtcSoItIsOffByTheDeviceOffset) {
  // The conversion takes the clock face as it stands and ignores the kind: noon UTC is 05:00 local
  // here, and 05:00 read as UTC lies 25200 seconds too early.
  device.SetLocalOffsetSeconds(-7 * 3600);
  EXPECT_EQ(DateTimeExtension::ConvertToTimestamp(clock.GetNow()),
            DateTimeExtension::ConvertToTimestamp(clock.GetUtcNow()) - 7 * 3600);
}

// ---- Daily moment after midnight UTC ----

TEST_F(ServerDateTimeTest, NextOccurrenceFromUtc0OffsetClampsAndMovesToTomorrowOnceTheMomentIsNotAhead) {
  struct Case {
    const char* now;
    int microsecond;
    // Seconds after midnight UTC, clamped to 0 through 86400: negative values act as 0 and larger
    // ones as the midnight that ends the day.
    int32_t offset;
    const char* expected;
  };
  // 43200 is 12:00:00, so at noon sharp the moment no longer counts as ahead, while 43201 is still
  // one second away. An offset of 0 is never ahead of a time on the same day and so lands on
  // tomorrow's midnight. The last row checks the step from 28 to 29 February.
  const Case cases[] = {
      {"2024-03-04 12:00:00", 0, 43200, "2024-03-05 12:00:00"},  // exactly now: not later, so tomorrow
      {"2024-03-04 12:00:00", 0, 43201, "2024-03-04 12:00:01"},
      {"2024-03-04 11:59:59", 999999, 43200, "2024-03-04 12:00:00"},
      {"2024-03-04 12:00:00", 1, 43200, "2024-03-05 12:00:00"},
      {"2024-03-04 12:00:00", 0, 0, "2024-03-05 00:00:00"},
      {"2024-03-04 12:00:00", 0, -5, "2024-03-05 00:00:00"},
      {"2024-03-04 12:00:00", 0, INT32_MIN, "2024-03-05 00:00:00"},
      {"2024-03-04 12:00:00", 0, 86400, "2024-03-05 00:00:00"},
      {"2024-03-04 12:00:00", 0, 100000, "2024-03-05 00:00:00"},
      {"2024-03-04 12:00:00", 0, INT32_MAX, "2024-03-05 00:00:00"},
      {"2024-03-04 00:00:00", 0, 0, "2024-03-05 00:00:00"},
      {"2024-03-04 00:00:00", 0, 86400, "2024-03-05 00:00:00"},
      {"2024-03-04 23:59:59", 0, 86400, "2024-03-05 00:00:00"},
      {"2024-02-28 23:00:00", 0, 82800, "2024-02-29 23:00:00"},
  };
  for (const Case& c : cases) {
    SetDevice(c.now, c.microsecond);
    EXPECT_EQ(Show(clock.GetNextOccurrenceFromUtc0Offset(c.offset)), c.expected)
        << c.now << "." << c.microsecond << " offset " << c.offset;
  }
}

TEST_F(ServerDateTimeTest, NextOccurrenceFromUtc0OffsetTakesTheDateOfServerTimeNotOfTheDevice) {
  SetDevice("2024-03-04 23:59:00");
  clock.UpdateServerTimeOffset(120);  // the server is already on the 5th
  // Server time is 00:01 on the 5th, so 01:00 that day is still ahead.
  EXPECT_EQ(Show(clock.GetNextOccurrenceFromUtc0Offset(3600)), "2024-03-05 01:00:00");
}

// ---- Cron schedules ----

TEST_F(ServerDateTimeTest, NextOccurrenceIsStrictlyAfterServerNow) {
  struct Case {
    const char* now;
    int microsecond;
    const char* expected;
  };
  // An occurrence at this very moment does not count: at 06:00:00 sharp the answer is already the
  // Monday after, 11 March.
  const Case cases[] = {
      {"2024-03-04 03:00:00", 0, "2024-03-04 06:00:00"},
      {"2024-03-04 05:59:59", 999999, "2024-03-04 06:00:00"},
      {"2024-03-04 06:00:00", 0, "2024-03-11 06:00:00"},
      {"2024-03-04 06:00:00", 1, "2024-03-11 06:00:00"},
  };
  for (const Case& c : cases) {
    SetDevice(c.now, c.microsecond);
    EXPECT_EQ(Show(clock.GetNextOccurrenceFromCrontab(kMondayEnd)), c.expected) << c.now << "." << c.microsecond;
  }
  SetDevice("2024-03-04 07:00:00");
  clock.UpdateServerTimeOffset(-4 * 3600);  // server 03:00
  // Counted from the device's 07:00 the answer would be 11 March; at the server's 03:00 this
  // Monday's 06:00 is still to come.
  EXPECT_EQ(Show(clock.GetNextOccurrenceFromCrontab(kMondayEnd)), "2024-03-04 06:00:00");
}

TEST_F(ServerDateTimeTest, ARejectedExpressionFailsWithTheEvaluatorsErrorAndANeverMatchingOneHasNoNext) {
  for (const char* bad : {"", "0 0 * *", "61 0 * * *", "0 0 * * * *", "every monday"}) {
    EXPECT_THROW(clock.GetNextOccurrenceFromCrontab(bad), Engine::FormatException) << bad;
    EXPECT_THROW(clock.GetNextOccurrencesFromCrontab(bad), Engine::FormatException) << bad;
    EXPECT_THROW(clock.GetPreviousOccurrenceFromCrontab(bad), Engine::FormatException) << bad;
    EXPECT_THROW(clock.GetPreviousOccurrencesFromCrontab(bad), Engine::FormatException) << bad;
    EXPECT_THROW(clock.GetTimestampRange(bad, kMondayEnd, 0), Engine::FormatException) << bad;
    // The end is parsed only once the start has yielded a previous occurrence. Monday midnight has
    // one, so this call does reach the bad text.
    EXPECT_THROW(clock.GetTimestampRange(kMondayStart, bad, 0), Engine::FormatException) << bad;
  }
  // 30 February never comes. A single lookup has no value to return and throws, while the list
  // version can simply be empty.
  EXPECT_THROW(clock.GetNextOccurrenceFromCrontab("0 0 30 2 *"), Engine::InvalidOperationException);
  EXPECT_THAT(clock.GetNextOccurrencesFromCrontab("0 0 30 2 *"), ::testing::IsEmpty());
}

TEST_F(ServerDateTimeTest, OccurrenceListsSpanOneCalendarYearExcludingNowAndTheYearsEdge) {
  using ::testing::ElementsAre;
  const char* monthly = "0 0 1 * *";

  // With now on 1 March 2024, the first of March in 2023, 2024 and 2025 all fall on excluded
  // edges, which leaves 11 months in each direction.
  SetDevice("2024-03-01 00:00:00");  // an occurrence itself, as are both year edges
  EXPECT_THAT(Show(clock.GetNextOccurrencesFromCrontab(monthly)),
              ElementsAre("2024-04-01 00:00:00", "2024-05-01 00:00:00", "2024-06-01 00:00:00", "2024-07-01 00:00:00",
                          "2024-08-01 00:00:00", "2024-09-01 00:00:00", "2024-10-01 00:00:00", "2024-11-01 00:00:00",
                          "2024-12-01 00:00:00", "2025-01-01 00:00:00", "2025-02-01 00:00:00"));
  EXPECT_THAT(Show(clock.GetPreviousOccurrencesFromCrontab(monthly)),
              ElementsAre("2024-02-01 00:00:00", "2024-01-01 00:00:00", "2023-12-01 00:00:00", "2023-11-01 00:00:00",
                          "2023-10-01 00:00:00", "2023-09-01 00:00:00", "2023-08-01 00:00:00", "2023-07-01 00:00:00",
                          "2023-06-01 00:00:00", "2023-05-01 00:00:00", "2023-04-01 00:00:00"));

  // Half a second on, now itself is in the past and the year's far edge is half a second later.
  SetDevice("2024-03-01 00:00:00", 500000);
  const auto next = clock.GetNextOccurrencesFromCrontab(monthly);
  ASSERT_EQ(next.size(), 12u);
  EXPECT_EQ(Show(next.front()), "2024-04-01 00:00:00");
  EXPECT_EQ(Show(next.back()), "2025-03-01 00:00:00");
  const auto previous = clock.GetPreviousOccurrencesFromCrontab(monthly);
  // The extra entry is 1 March 2024 itself, now half a second behind. 1 March 2023 stays out, as
  // the far edge lies half a second after it.
  ASSERT_EQ(previous.size(), 11u + 1u);
  EXPECT_EQ(Show(previous.front()), "2024-03-01 00:00:00");
  EXPECT_EQ(Show(previous.back()), "2023-04-01 00:00:00");
  EXPECT_EQ(clock.GetPreviousOccurrenceFromCrontab(monthly), previous.front());
}

TEST_F(ServerDateTimeTest, OccurrenceListsAreOrderedOldestFirstAheadAndNewestFirstBehind) {
  SetDevice("2024-03-04 03:00:00");
  // Fires at 00:30, 06:30, 12:30 and 18:30, four times a day. The 03:00 edges fall between two
  // firings, so no occurrence sits on an edge.
  const auto next = clock.GetNextOccurrencesFromCrontab("30 */6 * * *");
  const auto previous = clock.GetPreviousOccurrencesFromCrontab("30 */6 * * *");
  ASSERT_EQ(next.size(), 365u * 4u);  // 2024-03-04 03:00 to 2025-03-04 03:00 holds 365 days
  ASSERT_EQ(previous.size(), 366u * 4u);  // and the year behind holds 29 February
  // is_sorted lets equal neighbours pass; an extra, repeated moment would show in the exact sizes
  // above instead.
  EXPECT_TRUE(std::is_sorted(next.begin(), next.end(), [](int64_t a, int64_t b) { return a < b; }));
  EXPECT_TRUE(std::is_sorted(previous.begin(), previous.end(), [](int64_t a, int64_t b) { return a > b; }));
  EXPECT_EQ(Show(next.front()), "2024-03-04 06:30:00");
  // The 06:30 firing of that day is already beyond the edge at 03:00. Behind, the same edge makes
  // 06:30 the oldest one.
  EXPECT_EQ(Show(next.back()), "2025-03-04 00:30:00");
  EXPECT_EQ(Show(previous.front()), "2024-03-04 00:30:00");
  EXPECT_EQ(Show(previous.back()), "2023-03-04 06:30:00");
  EXPECT_EQ(clock.GetNextOccurrenceFromCrontab("30 */6 * * *"), next.front());
}

TEST_F(ServerDateTimeTest, PreviousOccurrenceIsTheLatestWithinThePastYearAndFailsWhenThereIsNone) {
  // Fires only in leap years, so a search limited to one year back can come up empty.
  const char* leapDay = "0 0 29 2 *";
  SetDevice("2025-02-28 12:00:00");  // a year back is 2024-02-28 12:00, so 29 February 2024 is inside
  EXPECT_EQ(Show(clock.GetPreviousOccurrenceFromCrontab(leapDay)), "2024-02-29 00:00:00");

  SetDevice("2025-03-01 00:00:00");  // a year back is 2024-03-01: the last 29 February lies beyond it
  EXPECT_THROW(clock.GetPreviousOccurrenceFromCrontab(leapDay), Engine::InvalidOperationException);
  EXPECT_THAT(clock.GetPreviousOccurrencesFromCrontab(leapDay), ::testing::IsEmpty());

  SetDevice("2024-03-04 06:00:00");  // an occurrence right now is not a previous one
  EXPECT_EQ(Show(clock.GetPreviousOccurrenceFromCrontab(kMondayEnd)), "2024-02-26 06:00:00");
}

// ---- Windows of recurring events ----

TEST_F(ServerDateTimeTest, TimestampRangeAnswersTheRunningWindowOrTheNextOne) {
  struct Case {
    const char* now;
    // Seconds added to the start of a running window; a window still to come is reported without
    // them.
    int64_t lastStartOffset;
    const char* start;
    const char* end;
    bool active;
  };
  // The expected answers fit one comparison: a window is running unless the next start comes
  // before the next end. At Monday 03:00 the next end is 06:00 and the next start a week away, so
  // the previous start is used. At 07:00 the next start, 11 March 00:00, precedes the next end at
  // 06:00 that day, so the next window is reported.
  const Case cases[] = {
      {"2024-03-04 03:00:00", 0, "2024-03-04 00:00:00", "2024-03-04 06:00:00", true},  // Monday 03:00
      {"2024-03-04 03:00:00", 1, "2024-03-04 00:00:01", "2024-03-04 06:00:00", true},
      {"2024-03-04 03:00:00", 3 * 3600 + 1, "2024-03-04 03:00:01", "2024-03-04 06:00:00", false},
      {"2024-03-04 07:00:00", 0, "2024-03-11 00:00:00", "2024-03-11 06:00:00", false},  // Monday 07:00
      {"2024-03-04 07:00:00", 1, "2024-03-11 00:00:00", "2024-03-11 06:00:00", false},  // no offset on a next start
      {"2024-03-03 12:00:00", 0, "2024-03-04 00:00:00", "2024-03-04 06:00:00", false},  // Sunday
      // At the start moment the previous start is a week back: the running window is still found.
      {"2024-03-04 00:00:00", 0, "2024-02-26 00:00:00", "2024-03-04 06:00:00", true},
      // At the end moment the next end is a week on, after the next start: the window is over.
      {"2024-03-04 06:00:00", 0, "2024-03-11 00:00:00", "2024-03-11 06:00:00", false},
      {"2024-03-04 05:59:59", 0, "2024-03-04 00:00:00", "2024-03-04 06:00:00", true},
  };
  for (const Case& c : cases) {
    SetDevice(c.now);
    const auto [start, end] = clock.GetTimestampRange(kMondayStart, kMondayEnd, c.lastStartOffset);
    EXPECT_EQ(Show(start), c.start) << c.now << " offset " << c.lastStartOffset;
    EXPECT_EQ(Show(end), c.end) << c.now << " offset " << c.lastStartOffset;
    // Active means that now lies between the two returned times. With an offset of 3 h 1 s at
    // 03:00 the start is one second ahead, so the answer is false although the weekly window is
    // open.
    EXPECT_EQ(clock.IsScheduleActive(kMondayStart, kMondayEnd, c.lastStartOffset), c.active)
        << c.now << " offset " << c.lastStartOffset;
  }
}

TEST_F(ServerDateTimeTest, ScheduleActivityReadsServerTime) {
  SetDevice("2024-03-04 07:00:00");
  EXPECT_FALSE(clock.IsScheduleActive(kMondayStart, kMondayEnd, 0));
  // The device stays at 07:00; only server time drops back to 03:00, inside the window.
  clock.UpdateServerTimeOffset(-4 * 3600);
  EXPECT_TRUE(clock.IsScheduleActive(kMondayStart, kMondayEnd, 0));
}

TEST_F(ServerDateTimeTest, ScheduleActivityCountsBothEndsOfTheWindow) {
  // Exactly at the offset start.
  SetDevice("2024-03-04 00:00:01");
  EXPECT_EQ(clock.GetTimestampRange(kMondayStart, kMondayEnd, 1).first, At("2024-03-04 00:00:01"));
  EXPECT_TRUE(clock.IsScheduleActive(kMondayStart, kMondayEnd, 1));
  // An offset of 2 puts the start at 00:00:02, one second ahead of now.
  EXPECT_FALSE(clock.IsScheduleActive(kMondayStart, kMondayEnd, 2));

  // Exactly at the end: the next end is always later than now, so the current timestamp meets it only
  // where truncation toward zero rounds now up, half a second before 1970.
  SetDevice("1969-12-31 23:59:59", 500000);
  // The next start and the next end are the same moment here, midnight of 1970-01-01. The previous
  // start is still expected, so a tie counts as a running window.
  const auto [start, end] = clock.GetTimestampRange("0 0 * * *", "0 0 1 1 *", 0);
  EXPECT_EQ(Show(start), "1969-12-31 00:00:00");
  EXPECT_EQ(end, 0);
  EXPECT_EQ(clock.GetCurrentTimestamp(), 0);
  // Now is -0.5 seconds, which truncates to 0 and equals the end, so the end itself still counts
  // as active.
  EXPECT_TRUE(clock.IsScheduleActive("0 0 * * *", "0 0 1 1 *", 0));
}

TEST_F(ServerDateTimeTest, AStartScheduleWithoutAnOccurrenceInThePastYearFailsTheRangeInEveryCase) {
  // A year back is 2024-03-01 00:00:30, just past the last 29 February, so the start schedule has
  // no occurrence to offer.
  SetDevice("2025-03-01 00:00:30");
  // The end and the next start exist (2025-03-01 00:01 and 2028-02-29); the previous start does not.
  EXPECT_THROW(clock.GetTimestampRange("0 0 29 2 *", "* * * * *", 0), Engine::InvalidOperationException);
  // The missing start comes through as an exception here too, not as a plain "not active".
  EXPECT_THROW(clock.IsScheduleActive("0 0 29 2 *", "* * * * *", 0), Engine::InvalidOperationException);
  // The previous start is looked up before the end is parsed.
  EXPECT_THROW(clock.GetTimestampRange("0 0 29 2 *", "not cron", 0), Engine::InvalidOperationException);
}
