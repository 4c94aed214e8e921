/*
 * Checks helpers that turn Unix timestamps into ages, countdowns and display texts, and the custom
 * date format layer beneath the display texts. Tests fix the device's time and zone through scoped
 * objects, then call the helpers, which read that shared clock; the destructors put the former
 * state back. Inputs are built from civil UTC dates, so a row can be read as a calendar moment and
 * worked out by hand. The format layer is also called directly with fixed moments, and a seeded
 * run tries random patterns against it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/text/CultureInfo.h"
#include "framework/core/text/IntExtensions.h"
#include "framework/core/time/ServerDateTime.h"

using namespace Orvex::Core;
using namespace Orvex::Core::Extensions;
using Engine::DateTime;
using Engine::DateTimeKind;

namespace {

DateTime UtcAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return DateTime::FromCivil(DateTimeKind::Utc, year, month, day, hour, minute, second);
}

// Integer division drops a fraction towards zero; the values passed in here are whole seconds, so
// the result is exact, also before 1970.
int64_t Seconds(DateTime value) { return value.UnixMicroseconds() / DateTime::kMicrosecondsPerSecond; }

// The narrowing holds only from 1901-12-13 20:45:52 to 2038-01-19 03:14:07 UTC, so dates passed in
// must lie within that span.
int32_t Stamp(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return static_cast<int32_t>(Seconds(UtcAt(year, month, day, hour, minute, second)));
}

// A zone with one change of offset, like a spring-forward night: `before` until `change`, `after` from it.
class OneChangeZone final : public Engine::IDeviceClockSource {
 public:
  // Offsets are seconds east of UTC, so 3600 means +1.
  OneChangeZone(DateTime now, DateTime change, int64_t before, int64_t after)
      : now_(now), change_(change), before_(before), after_(after) {}
  DateTime UtcNow() override { return now_; }
  // Asks for the offset at now_, so the current offset and the one for a given instant cannot
  // disagree.
  int64_t LocalOffsetSeconds() override { return LocalOffsetSecondsAt(now_); }
  // The instant of the change already has the new offset, because the comparison is strict.
  int64_t LocalOffsetSecondsAt(DateTime utc) override { return utc < change_ ? before_ : after_; }

 private:
  DateTime now_, change_;
  int64_t before_, after_;
};

// Installs a device clock source for the scope of a test.
class ScopedClockSource {
 public:
  // The initializer saves the installed source before the body replaces it; the other order would
  // save the test's own source.
  explicit ScopedClockSource(std::shared_ptr<Engine::IDeviceClockSource> source) : previous_(Engine::DeviceClock::Source()) {
    Engine::DeviceClock::SetSource(std::move(source));
  }
  ~ScopedClockSource() { Engine::DeviceClock::SetSource(previous_); }

 private:
  // Shared ownership keeps the former source alive while it is not installed.
  std::shared_ptr<Engine::IDeviceClockSource> previous_;
};

// Sets the process's TZ for the scope of a test (the system clock source reads it on every call).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The text is copied at once, since the pointer from getenv may no longer be valid after the
    // setenv below.
    if (const char* old = getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library take up the changed variable; the destructor does the same after
    // restoring it.
    tzset();
  }
  ~ScopedTimeZone() {
    // An unset TZ and an empty one mean different things, so the optional records whether there
    // was a value and the variable is removed if there was none.
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

}  // namespace

// ---- Ages ----

TEST(TimeToAge, WholeYearsUpToTheDevicesLocalNow) {
  Engine::ScopedDeviceClock clock(UtcAt(2024, 3, 5, 12));
  const DateTime now = UtcAt(2024, 3, 5, 12);
  // A year counts once its birthday has been reached to the second: 12:00:01 on the birthday is
  // still ahead of 12:00:00, which gives 23 and not 24. For INT32_MIN, 2024 - 1901 is 123, less
  // one because 13 December has not come yet. A birth less than a day ahead gives 0.
  const struct {
    int64_t birth;
    int32_t expected;
  } cases[] = {
      {Seconds(UtcAt(2000, 3, 5, 12)), 24},
      {Seconds(UtcAt(2000, 3, 5, 12, 0, 1)), 23},  // one second short of the birthday
      {Seconds(UtcAt(2000, 3, 4, 12)), 24},
      {Seconds(UtcAt(2000, 3, 6)), 23},
      {0, 54},
      {Seconds(now), 0},
      {Seconds(now) - 1, 0},
      {Seconds(now) + 86399, 0},  // less than a day ahead
      {INT32_MIN, 122},           // 1901-12-13
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LongExtensions::ToAge(c.birth), c.expected) << c.birth;
    // The cast loses nothing, as every birth in the table fits 32 bits.
    EXPECT_EQ(IntExtensions::ToAge(static_cast<int32_t>(c.birth)), c.expected) << c.birth;
  }
}

// Someone born on 29 February 2000 is still 23 at noon on 28 February 2024 and turns 24 the next
// day. In 2023, which has no such day, the year is complete by 1 March: 2023 - 2000 = 23.
TEST(TimeToAge, LeapDayBirthdays) {
  Engine::ScopedDeviceClock clock(UtcAt(2024, 2, 28, 12));
  const int32_t born = Stamp(2000, 2, 29);
  EXPECT_EQ(IntExtensions::ToAge(born), 23);
  clock.Set(UtcAt(2024, 2, 29));
  EXPECT_EQ(IntExtensions::ToAge(born), 24);
  clock.Set(UtcAt(2023, 3, 1));
  EXPECT_EQ(IntExtensions::ToAge(born), 23);
}

TEST(TimeToAge, ReadsTheLocalClockAgainstTheUtcBirthInstant) {
  // 23:30 UTC is 00:30 local at +1: the local reading has reached the birthday, the UTC one has not.
  Engine::ScopedDeviceClock clock(UtcAt(2024, 3, 4, 23, 30), 3600);
  const int32_t born = Stamp(2000, 3, 5);
  EXPECT_EQ(IntExtensions::ToAge(born), 24);
  // The instant stays the same and only the zone changes: the local reading falls back to 23:30 on
  // 4 March, half an hour before the birthday.
  clock.SetLocalOffsetSeconds(0);
  EXPECT_EQ(IntExtensions::ToAge(born), 23);
}

// The first birth is exactly 86400 seconds ahead, one more than the largest lead that still gives
// age 0. The 64-bit extremes must end in the same exception and not in a wrapped age.
TEST(TimeToAge, BirthADayOrMoreAheadIsOutOfRange) {
  Engine::ScopedDeviceClock clock(UtcAt(2024, 3, 5, 12));
  EXPECT_THROW(IntExtensions::ToAge(Stamp(2024, 3, 6, 12)), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(IntExtensions::ToAge(INT32_MAX), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(LongExtensions::ToAge(INT64_MAX), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(LongExtensions::ToAge(INT64_MIN), Engine::ArgumentOutOfRangeException);
}

// ---- Seconds remaining, by the server clock ----

class TimeSecondsRemaining : public ::testing::Test {
 protected:
  // The server offset lives in a shared instance that outlasts the test, so it is set back to 0
  // here, even after a failed expectation.
  void TearDown() override { ServerDateTime::Instance()->UpdateServerTimeOffset(0); }
};

TEST_F(TimeSecondsRemaining, CountsFromTheServersCurrentSeconds) {
  // The device reads 12:00:00.75; the server is 1000 s ahead.
  Engine::ScopedDeviceClock clock(UtcAt(2024, 3, 5, 12).AddMicroseconds(750'000), 3600);
  ServerDateTime::Instance()->UpdateServerTimeOffset(1000);
  // The device's fraction of a second is left out on purpose: counting from 12:00:00.75 would
  // leave 89.25 seconds of the 90 expected below.
  const int64_t serverNow = Seconds(UtcAt(2024, 3, 5, 12)) + 1000;

  EXPECT_EQ(LongExtensions::TimestampToSecondsRemaining(serverNow + 90), 90);
  EXPECT_EQ(LongExtensions::TimestampToSecondsRemaining(serverNow), 0);
  EXPECT_EQ(LongExtensions::TimestampToSecondsRemaining(serverNow - 30), -30);
  // Whatever the device's own zone says.
  clock.SetLocalOffsetSeconds(-7 * 3600);
  EXPECT_EQ(LongExtensions::TimestampToSecondsRemaining(serverNow + 90), 90);
  // Ten seconds pass on the device and the server time moves with it, so 90 becomes 80.
  clock.AdvanceSeconds(10);
  EXPECT_EQ(LongExtensions::TimestampToSecondsRemaining(serverNow + 90), 80);
}

TEST_F(TimeSecondsRemaining, SaturatesBeyondThirtyTwoBits) {
  Engine::ScopedDeviceClock clock(UtcAt(2024, 3, 5, 12));
  // Equals the server's time only with a server offset of 0, which TearDown leaves behind.
  const int64_t now = Seconds(UtcAt(2024, 3, 5, 12));
  // Each limit is tried exactly and one second beyond it. For INT64_MIN the difference from now
  // does not even fit 64 bits, so the limit has to be applied without relying on a plain
  // subtraction.
  const struct {
    int64_t timestamp;
    int32_t expected;
  } cases[] = {
      {now + INT32_MAX, INT32_MAX},
      {now + int64_t{INT32_MAX} + 1, INT32_MAX},  // would wrap to a negative "already over"
      {now + (int64_t{1} << 40), INT32_MAX},
      {now + int64_t{INT32_MIN}, INT32_MIN},
      {now + int64_t{INT32_MIN} - 1, INT32_MIN},
      {INT64_MAX, INT32_MAX},
      {INT64_MIN, INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(LongExtensions::TimestampToSecondsRemaining(c.timestamp), c.expected) << c.timestamp;
}

// ---- Timestamps as calendar values ----

TEST(TimeTimestampToDateTime, ReadsAsUtcWithoutConversion) {
  // The five-hour offset is there to show that it has no effect: timestamp 0 still reads as
  // midnight.
  Engine::ScopedDeviceClock clock(UtcAt(2024, 3, 5), 5 * 3600);
  const DateTime epoch = LongExtensions::TimestampToDateTime(0);
  EXPECT_EQ(epoch.Kind(), DateTimeKind::Unspecified);
  EXPECT_EQ(epoch.ToString(), "1970-01-01T00:00:00");
  EXPECT_EQ(LongExtensions::TimestampToDateTime(1709640000).ToString(), "2024-03-05T12:00:00");
  EXPECT_EQ(LongExtensions::TimestampToDateTime(-62135596800).ToString(), "0001-01-01T00:00:00");
  EXPECT_EQ(LongExtensions::TimestampToDateTime(253402300799).ToString(), "9999-12-31T23:59:59");
  // These are one second before year 1 and one second after the end of year 9999, then the 64-bit
  // extremes.
  for (const int64_t outside : {int64_t{-62135596801}, int64_t{253402300800}, INT64_MAX, INT64_MIN}) {
    EXPECT_THROW(LongExtensions::TimestampToDateTime(outside), Engine::ArgumentOutOfRangeException) << outside;
  }
}

// ---- Local dates and times for display ----

TEST(TimeTodayTimeOrDate, TimeForTodayDateOtherwiseInLocalTime) {
  // Local now: 2024-03-06 16:00 at +1.
  Engine::ScopedDeviceClock clock(UtcAt(2024, 3, 6, 15), 3600);
  // At +1 the local day runs from 23:00 UTC on 5 March to 22:59:59 UTC on 6 March. Timestamps in
  // that span show a time, even when they lie ahead of now; others show a date. The check is on
  // the whole date, so the same day of another year is not today.
  const struct {
    int32_t value;
    const char* expected;
  } cases[] = {
      {Stamp(2024, 3, 6, 8, 30), "09:30"},
      {Stamp(2024, 3, 5, 12), "5/03/2024"},           // yesterday
      {Stamp(2024, 3, 5, 23), "00:00"},               // local midnight starts today
      {Stamp(2024, 3, 5, 22, 59, 59), "5/03/2024"},   // one second before it
      {Stamp(2024, 3, 6, 22, 59, 59), "23:59"},
      {Stamp(2024, 3, 6, 23), "7/03/2024"},           // tomorrow
      {Stamp(2023, 3, 6, 12), "6/03/2023"},           // the same day a year ago
  };
  for (const auto& c : cases) EXPECT_EQ(IntExtensions::TimestampToTodayTimeOrDate(c.value), c.expected) << c.value;

  const CultureInfo german("de-DE");
  EXPECT_EQ(IntExtensions::TimestampToTodayTimeOrDate(Stamp(2024, 3, 6, 8, 30), german), "09:30");
  // The "/" in a date pattern stands for the culture's date separator, which is a dot in German.
  EXPECT_EQ(IntExtensions::TimestampToTodayTimeOrDate(Stamp(2024, 3, 5, 12), german), "5.03.2024");
  const CultureInfo american("en-US");
  // The first pattern is used for today and the second for other days.
  EXPECT_EQ(IntExtensions::TimestampToTodayTimeOrDate(Stamp(2024, 3, 6, 8, 30), american, "h:mm tt", "MMM d"), "9:30 AM");
  EXPECT_EQ(IntExtensions::TimestampToTodayTimeOrDate(Stamp(2024, 3, 5, 12), american, "h:mm tt", "MMM d"), "Mar 5");
  EXPECT_EQ(IntExtensions::TimestampToTodayTimeOrDate(Stamp(2024, 3, 5, 12), "HH:mm", "dd.MM."), "05.03.");
}

TEST(TimeTimestampFormats, DefaultsInvariantAndCultures) {
  Engine::ScopedDeviceClock clock(UtcAt(2024, 6, 1), 3600);
  // At +1 this instant reads 13:34:56 local time, which the expectations below show in different
  // forms.
  const int32_t value = Stamp(2024, 3, 5, 12, 34, 56);
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(value), "13:34");
  EXPECT_EQ(IntExtensions::TimestampToShortDate(value), "5 March");
  EXPECT_EQ(IntExtensions::TimestampToDate(value), "5/03/2024");
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(value, "HH:mm:ss zzz"), "13:34:56 +01:00");

  const CultureInfo french("fr-FR");
  EXPECT_EQ(IntExtensions::TimestampToShortDate(value, french), "5 mars");
  EXPECT_EQ(IntExtensions::TimestampToDate(value, french, "dddd d MMMM yyyy"), "mardi 5 mars 2024");
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(value, CultureInfo("fi-FI")), "13.34");
  EXPECT_EQ(IntExtensions::TimestampToShortDate(value, CultureInfo("ru-RU")), "5 марта");

  // Crossing midnight into a new year through the offset, and west of Greenwich.
  EXPECT_EQ(IntExtensions::TimestampToDate(Stamp(2024, 12, 31, 23, 30)), "1/01/2025");
  clock.SetLocalOffsetSeconds(-5 * 3600);
  // 02:00 UTC less five hours is 21:00 on the day before.
  EXPECT_EQ(IntExtensions::TimestampToDate(Stamp(2024, 3, 5, 2)), "4/03/2024");
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 3, 5, 2)), "21:00");
  // With no offset the two extremes show their plain UTC reading, without a shift beyond the
  // 32-bit range.
  clock.SetLocalOffsetSeconds(0);
  EXPECT_EQ(IntExtensions::TimestampToDate(INT32_MIN, "d/MM/yyyy HH:mm:ss"), "13/12/1901 20:45:52");
  EXPECT_EQ(IntExtensions::TimestampToDate(INT32_MAX, "d/MM/yyyy HH:mm:ss"), "19/01/2038 03:14:07");

  // Errors from the format layer come through these helpers: an empty pattern and an unclosed
  // quote are both refused.
  EXPECT_THROW(IntExtensions::TimestampToTimeOfDay(value, ""), Engine::FormatException);
  EXPECT_THROW(IntExtensions::TimestampToDate(value, french, "'open"), Engine::FormatException);
}

TEST(TimeTimestampFormats, UseTheZoneRulesOfTheInstantShown) {
  // Winter (+1) now; summer time (+2) from 2024-03-31 01:00 UTC.
  const DateTime change = UtcAt(2024, 3, 31, 1);
  ScopedClockSource zone(std::make_shared<OneChangeZone>(UtcAt(2024, 3, 30, 12), change, 3600, 7200));
  // Now is in winter, but June is shown at +2: 12:00 UTC gives 14:00. Using the current offset
  // would give 13:00.
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 6, 1, 12)), "14:00");
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 1, 15, 12)), "13:00");
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 6, 1, 12), "HH:mm zzz"), "14:00 +02:00");
  // One second apart in UTC, this and the next instant read 01:59:59 and 03:00:00; the local hour
  // from 02:00 does not exist that night.
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 3, 31, 0, 59, 59), "HH:mm:ss"), "01:59:59");
  EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 3, 31, 1), "HH:mm:ss"), "03:00:00");
}

TEST(TimeTimestampFormats, TodayAcrossAnOffsetChange) {
  // Now: 2024-03-31 12:00 local (+2). 23:30 UTC the evening before was 00:30 local (+1) today.
  const DateTime change = UtcAt(2024, 3, 31, 1);
  ScopedClockSource zone(std::make_shared<OneChangeZone>(UtcAt(2024, 3, 31, 10), change, 3600, 7200));
  EXPECT_EQ(IntExtensions::TimestampToTodayTimeOrDate(Stamp(2024, 3, 30, 23, 30)), "00:30");
  // The offset of the instant itself, +1, gives 23:30 on 30 March. Today's +2 would give 00:30 on
  // 31 March and wrongly show a time.
  EXPECT_EQ(IntExtensions::TimestampToTodayTimeOrDate(Stamp(2024, 3, 30, 22, 30)), "30/03/2024");
}

// No clock source is installed here, so the real one answers from the TZ variable and the
// machine's zone rules. Only fixed instants are shown as times, so the result does not depend on
// when the test runs.
TEST(TimeTimestampFormats, SystemSourceFollowsTheMachinesZone) {
  {
    ScopedTimeZone paris("Europe/Paris");
    EXPECT_EQ(Engine::DeviceClock::LocalOffsetSecondsAt(UtcAt(2024, 7, 1, 12)), 7200);
    EXPECT_EQ(Engine::DeviceClock::LocalOffsetSecondsAt(UtcAt(2024, 1, 15, 12)), 3600);
    EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 7, 1, 12)), "14:00");
    EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 1, 15, 12)), "13:00");
  }
  {
    // The block above has ended, so its zone has been put back before this one is set.
    ScopedTimeZone newYork("America/New_York");
    EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 7, 1, 12), "HH:mm zzz"), "08:00 -04:00");
    EXPECT_EQ(IntExtensions::TimestampToTimeOfDay(Stamp(2024, 1, 15, 12), "HH:mm zzz"), "07:00 -05:00");
  }
}

// ---- The custom format layer ----

TEST(TimeDateTimeFormat, CustomPatterns) {
  // A Tuesday at 14:07:09 with no fraction, so that 24-hour and 12-hour forms differ and one-digit
  // values show whether they are padded.
  const DateTime moment = DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 5, 14, 7, 9);
  const CultureInfo invariant = CultureInfo::InvariantCulture();
  // A run of one letter is a single specifier whose length picks the form: d gives 5, dd 05, ddd
  // Tue, dddd Tuesday. "yyyyy" pads the year to five digits. A "%" lets a specifier stand alone,
  // as in "%d". Quotes and backslashes make text literal, also an escaped quote inside quotes. "/"
  // and ":" become the culture's separators, so "HH:mm" reads 14.07 in Finnish.
  const struct {
    const char* culture;  // nullptr: invariant
    const char* format;
    const char* expected;
  } cases[] = {
      {nullptr, "HH:mm", "14:07"},
      {nullptr, "d/MM/yyyy", "5/03/2024"},
      {nullptr, "dd/MM/yy", "05/03/24"},
      {nullptr, "d MMMM", "5 March"},
      {nullptr, "ddd d MMM", "Tue 5 Mar"},
      {nullptr, "dddd|ddddd", "Tuesday|Tuesday"},
      {nullptr, "MMMM yyyy", "March 2024"},
      {nullptr, "h:mm tt", "2:07 PM"},
      {nullptr, "hh t", "02 P"},
      {nullptr, "H:m:s", "14:7:9"},
      {nullptr, "mmm sss hhh", "07 09 02"},  // numbers never exceed two digits
      {nullptr, "%d", "5"},
      {nullptr, "%M", "3"},
      {nullptr, "%y", "24"},
      {nullptr, "%h", "2"},
      {nullptr, "yyy|yyyyy", "2024|02024"},
      {nullptr, "HH:mm:ss.fff", "14:07:09.000"},
      {nullptr, "ss.FFF", "09"},  // no fraction: the point goes too
      {nullptr, "ss.fffffff", "09.0000000"},
      {nullptr, "z|zz|zzz|zzzz|K", "+1|+01|+01:00|+01:00|+01:00"},
      {nullptr, "gg yyyy", "A.D. 2024"},
      {nullptr, "'Day' d \"of\" MMMM", "Day 5 of March"},
      {nullptr, "'it\\'s' \\d\\M", "it's dM"},
      {nullptr, "€ HH", "€ 14"},
      {"en-US", "d/MM/yyyy", "5/03/2024"},
      {"en-US", "MMMM d, yyyy", "March 5, 2024"},
      {"en-US", "h:mm tt gg", "2:07 PM AD"},
      {"fr-FR", "dddd d MMMM", "mardi 5 mars"},
      {"de-DE", "d/MM/yyyy", "5.03.2024"},
      {"de-DE", "dd. MMMM", "05. März"},
      {"ru-RU", "d MMMM", "5 марта"},        // genitive beside the day
      {"ru-RU", "MMMM yyyy", "март 2024"},   // nominative alone
      {"ru-RU", "d MMM", "5 мар."},
      {"fi-FI", "HH:mm", "14.07"},           // the culture's time separator
      {"fi-FI", "d. MMMM", "5. maaliskuuta"},
      {"tr-TR", "h t|tt", "2 Ö|ÖS"},         // the designator's first character, not its first byte
      {"ko-KR", "yyyy/MM/dd", "2024. 03. 05"},
      {"sv-SE", "d/MM", "5-03"},
  };
  for (const auto& c : cases) {
    const CultureInfo culture = c.culture ? CultureInfo(c.culture) : invariant;
    // The offset of 3600 seconds affects only the z and K rows; it does not move the hour, which
    // stays at 14.
    EXPECT_EQ(FormatDateTime(moment, c.format, culture, 3600), c.expected)
        << (c.culture ? c.culture : "invariant") << " " << c.format;
  }
}

TEST(TimeDateTimeFormat, OffsetsAndKinds) {
  const DateTime local = DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 5, 9);
  const CultureInfo& invariant = CultureInfo::InvariantCulture();
  // "z" shows hours without padding, and "K" shows the full offset for a local value.
  EXPECT_EQ(FormatDateTime(local, "zzz|z|K", invariant, -5 * 3600), "-05:00|-5|-05:00");
  // 5 * 3600 + 1800 is 19800 seconds, which shows that the minutes of an offset are kept.
  EXPECT_EQ(FormatDateTime(local, "zzz", invariant, 5 * 3600 + 1800), "+05:30");
  const DateTime utc = DateTime::FromCivil(DateTimeKind::Utc, 2024, 3, 5, 9);
  // A UTC value ignores the offset passed in: K gives Z and zzz gives +00:00.
  EXPECT_EQ(FormatDateTime(utc, "HH K zzz", invariant, 3600), "09 Z +00:00");
  const DateTime unspecified = DateTime::FromCivil(DateTimeKind::Unspecified, 2024, 3, 5, 9);
  // A value of unspecified kind has no zone to show, so K adds nothing between the brackets.
  EXPECT_EQ(FormatDateTime(unspecified, "HH[K]", invariant, 3600), "09[]");
  // Midnight and noon on the 12-hour clock.
  EXPECT_EQ(FormatDateTime(DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 5, 0), "h tt", invariant), "12 AM");
  EXPECT_EQ(FormatDateTime(DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 5, 12), "h tt", invariant), "12 PM");
  // Year 1 shows the padding: four digits for yyyy, two for yy and none for %y.
  EXPECT_EQ(FormatDateTime(DateTime::FromCivil(DateTimeKind::Local, 1, 1, 1), "yyyy-MM-dd yy %y", invariant),
            "0001-01-01 01 1");
}

TEST(TimeDateTimeFormat, MalformedFormatsAreFormatErrors) {
  const DateTime moment = DateTime::FromCivil(DateTimeKind::Local, 2024, 3, 5, 14, 7, 9);
  // A single letter such as "d" needs the "%" form. The others leave a quote open, end after a
  // backslash or "%", or put "%" before something that cannot follow it. Eight f's are one more
  // than the seven accepted in the pattern table.
  for (const std::string format : {"", "d", "H", "'abc", "\"abc", "ab\\", "a%", "%%", "'a\\", "ffffffff", "FFFFFFFF",
                                   "%'", "%\\"}) {
    EXPECT_THROW(FormatDateTime(moment, format, CultureInfo::InvariantCulture()), Engine::FormatException) << format;
  }
  // The message is compared as well, so the exception is caught here; ADD_FAILURE covers the case
  // where nothing is thrown.
  try {
    FormatDateTime(moment, "HH 'open", CultureInfo::InvariantCulture());
    ADD_FAILURE();
  } catch (const Engine::FormatException& failure) {
    EXPECT_EQ(failure.Message(), "Cannot find a matching quote character for the character '''.");
  }
}

TEST(TimeDateTimeFormat, ArbitraryFormatsNeverFailOtherwise) {
  std::mt19937 random(777);
  // The letters, quotes and escapes have a meaning in patterns. "é" takes two bytes and is drawn
  // one byte at a time, so broken UTF-8 also turns up, as does the lone \xff.
  const std::string alphabet = "dMyhHmsfFtgzK:/'\"\\% .-xé\xff";
  const CultureInfo cultures[] = {CultureInfo::InvariantCulture(), CultureInfo("ru-RU"), CultureInfo("ar-SA")};
  // The first two moments sit at the ends of the supported years, where moving the value by an
  // offset would leave the range.
  const DateTime moments[] = {DateTime::FromCivil(DateTimeKind::Local, 1, 1, 1),
                              DateTime::FromCivil(DateTimeKind::Utc, 9999, 12, 31, 23, 59, 59, 999999),
                              DateTime::FromCivil(DateTimeKind::Unspecified, 2024, 2, 29, 12)};
  // The 64-bit extremes test the arithmetic that splits an offset into hours and minutes.
  const int64_t offsets[] = {0, -3600, INT64_MIN, INT64_MAX};
  int formatted = 0;
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string format;
    // Lengths run from 0 to 23, so the empty pattern, which is refused, can occur too.
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) format += alphabet[random() % alphabet.size()];
    const DateTime& moment = moments[random() % 3];
    const CultureInfo& culture = cultures[random() % 3];
    const int64_t offset = offsets[random() % 4];
    try {
      const std::string text = FormatDateTime(moment, format, culture, offset);
      // The same call gives the same text: nothing reads uninitialised state or the real clock.
      EXPECT_EQ(FormatDateTime(moment, format, culture, offset), text) << format;
      ++formatted;
    } catch (const Engine::FormatException& failure) {
      // A refusal must say why; it counts as a normal outcome for a random pattern.
      EXPECT_FALSE(failure.Message().empty()) << format;
      ++refused;
    } catch (...) {
      // Catches everything else so that the report shows the pattern and the remaining rounds
      // still run.
      ADD_FAILURE() << "\"" << format << "\" failed with something other than FormatException";
    }
  }
  // The run covers both outcomes, so neither path is left untried by the seed.
  EXPECT_GT(formatted, 0);
  EXPECT_GT(refused, 0);
}
