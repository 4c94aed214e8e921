/*
 * Checks the calendar helpers and `CronExpression`: what parses, which moments match, and how
 * searches forward, backward and over a window agree. Moments are Unix seconds in UTC; `At` turns
 * readable text into them and `Show` turns results back, both through the C library, which serves
 * as an independent reference. Fixed tables cover the named edge cases. The last two tests
 * generate expressions from seeded engines: one compares the results with a plain scan over days,
 * the other compares the searches with each other. Search bounds are exclusive at both ends
 * throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <random>
#include <set>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/time/Cron.h"

namespace {

using Engine::CronExpression;

// "YYYY-MM-DD HH:MM[:SS]" in UTC, through the C library so the expectations do not lean on the code under test.
int64_t At(const std::string& text) {
  // Zeroed first, since `timegm` reads the whole structure and the text fills only part of it.
  std::tm tm{};
  int seconds = 0;
  // Returns the number of parts read: 6 with seconds, 5 without. In the short form `seconds` keeps
  // its 0, so "2026-01-01 00:05" means 00:05:00.
  const int read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                               &tm.tm_min, &seconds);
  // An EXPECT, because the ASSERT macros return without a value and so cannot be used in a
  // function that returns one.
  EXPECT_GE(read, 5) << text;
  // `std::tm` counts years from 1900 and months from 0: 2026-03 becomes 126 and 2.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  tm.tm_sec = seconds;
  // `timegm` reads the parts as UTC; `mktime` would apply the time zone of the machine and shift
  // every expectation by its offset.
  return static_cast<int64_t>(timegm(&tm));
}

// Gives an empty result a text of its own, so found and not found compare through the same string
// check and a failure shows dates instead of raw seconds.
std::string Show(std::optional<int64_t> utc) {
  if (!utc) return "none";
  const std::time_t t = static_cast<std::time_t>(*utc);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return text;
}

// ---- Calendar ----

TEST(CivilCalendar, AgreesWithTheCLibraryAcrossCenturiesIncludingNegativeDays) {
  // A step of 13 shares no factor with 7, so the samples still run through all weekdays while the
  // loop does a thirteenth of the work.
  for (int64_t days = -719162; days <= 2932896; days += 13) {  // 0001-01-01 .. 9999-12-31
    const std::time_t t = static_cast<std::time_t>(days * 86400);
    std::tm tm{};
    gmtime_r(&t, &tm);
    const Engine::CivilDate date = Engine::CivilFromDays(days);
    // ASSERT ends the test at the first wrong day; with some 280,000 days sampled, one calendar
    // mistake could otherwise print a flood of failures.
    ASSERT_EQ(date, (Engine::CivilDate{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday})) << days;
    // The way back must return the very day number started from, so the two conversions are
    // checked as inverses as well as against the library.
    ASSERT_EQ(Engine::DaysFromCivil(date.year, date.month, date.day), days);
    ASSERT_EQ(Engine::WeekdayFromDays(days), tm.tm_wday) << days;
  }
}

TEST(CivilCalendar, KnownDaysAndMonthLengths) {
  EXPECT_EQ(Engine::DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(Engine::DaysFromCivil(1969, 12, 31), -1);
  // 21243 days times 86400 seconds; the leap day itself has to be counted at the right place in
  // its year.
  EXPECT_EQ(Engine::DaysFromCivil(2028, 2, 29) * 86400, 1835395200);
  EXPECT_EQ(Engine::DaysFromCivil(1, 1, 1) * 86400, -62135596800);
  EXPECT_EQ(Engine::WeekdayFromDays(0), 4);   // Thursday
  // Day numbers below zero must still give a weekday from 0 to 6, here the one before Thursday.
  EXPECT_EQ(Engine::WeekdayFromDays(-1), 3);  // Wednesday
  EXPECT_EQ(Engine::DaysInMonth(2026, 2), 28);
  EXPECT_EQ(Engine::DaysInMonth(2028, 2), 29);
  // Century years are leap years only when 400 divides them: 1900 is not one, 2000 is.
  EXPECT_EQ(Engine::DaysInMonth(1900, 2), 28);
  EXPECT_EQ(Engine::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(Engine::DaysInMonth(2026, 4), 30);
  EXPECT_EQ(Engine::DaysInMonth(2026, 12), 31);
}

TEST(AddCalendarYears, KeepsTheClockTimeAndMovesTheLeapDayToFebruary28) {
  struct Case {
    const char* from;
    int years;
    const char* expected;
  };
  // The 29th moves only when the target year lacks it: 2024 plus 4 stays on the 29th, 2028 plus or
  // minus 1 lands on the 28th. The row from 1969-12-31 23:59:59 starts at second -1, which must
  // split into day -1 and 86399 seconds; a division rounding toward zero would put it on day 0.
  const Case cases[] = {
      {"2028-02-29 12:34:56", 1, "2029-02-28 12:34:56"}, {"2028-02-29 12:34:56", -1, "2027-02-28 12:34:56"},
      {"2024-02-29 00:00:00", 4, "2028-02-29 00:00:00"}, {"2027-03-01 00:00:00", 1, "2028-03-01 00:00:00"},
      {"2026-12-31 23:59:59", 1, "2027-12-31 23:59:59"}, {"1969-12-31 23:59:59", 1, "1970-12-31 23:59:59"},
      {"2026-06-15 08:00:00", 0, "2026-06-15 08:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Show(Engine::AddCalendarYears(At(c.from), c.years)), c.expected) << c.from << " + " << c.years;
  }
}

TEST(AddCalendarYears, FailsOutsideYears1To9999) {
  EXPECT_THROW(Engine::AddCalendarYears(At("9999-06-01 00:00"), 1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(Engine::AddCalendarYears(At("0001-06-01 00:00"), -1), Engine::ArgumentOutOfRangeException);
  // These moments are far outside the calendar before any year is added, and must give the same
  // exception as a result that leaves it.
  EXPECT_THROW(Engine::AddCalendarYears(INT64_MAX, 1), Engine::ArgumentOutOfRangeException);
  EXPECT_THROW(Engine::AddCalendarYears(INT64_MIN, INT_MAX), Engine::ArgumentOutOfRangeException);
}

// ---- Next occurrence ----

struct NextCase {
  // Five fields in the order minute, hour, day of month, month, day of week.
  const char* expression;
  // Excluded from the search: a `from` that is itself an occurrence gives the one after it.
  const char* from;
  const char* expected;  // nullptr: never
  // Printed when the row fails, to tell which rule broke.
  const char* why;
};

TEST(CronNextOccurrence, Table) {
  const NextCase cases[] = {
      {"* * * * *", "2026-03-10 10:00:00", "2026-03-10 10:01:00", "strictly after a moment on an occurrence"},
      {"* * * * *", "2026-03-10 10:00:30", "2026-03-10 10:01:00", "from inside a minute"},
      {"0 0 * * *", "2026-03-10 00:00:00", "2026-03-11 00:00:00", "exactly on an occurrence"},
      {"0 0 * * *", "2026-03-09 23:59:59", "2026-03-10 00:00:00", "one second before"},
      {"*/15 * * * *", "2026-03-10 10:07:30", "2026-03-10 10:15:00", "step over the whole field"},
      {"*/15 * * * *", "2026-03-10 10:45:00", "2026-03-10 11:00:00", "step wraps into the next hour"},
      {"10-50/20 * * * *", "2026-03-10 10:50:00", "2026-03-10 11:10:00", "range with step: 10,30,50"},
      {"5/20 * * * *", "2026-03-10 10:46:00", "2026-03-10 11:05:00", "a/n runs to the field end: 5,25,45"},
      {"0 22/3 * * *", "2026-03-10 22:00:00", "2026-03-11 22:00:00", "a/n with one value left in the field"},
      {"0 0 31 * *", "2026-04-01 00:00:00", "2026-05-31 00:00:00", "the 31st skips a 30-day month"},
      {"0 0 31 * *", "2026-01-31 00:00:00", "2026-03-31 00:00:00", "the 31st skips February"},
      {"0 0 30 * *", "2026-01-30 00:00:00", "2026-03-30 00:00:00", "the 30th skips February"},
      {"0 0 29 2 *", "2026-01-01 00:00:00", "2028-02-29 00:00:00", "leap day two years ahead"},
      {"0 0 29 2 *", "2096-03-01 00:00:00", "2104-02-29 00:00:00", "2100 is no leap year: eight years ahead"},
      {"59 23 31 12 *", "2026-12-31 23:59:00", "2027-12-31 23:59:00", "last minute of the year, a year later"},
      {"0 0 1 1 *", "2026-12-31 23:59:59", "2027-01-01 00:00:00", "into the next year"},
      {"0 0 1 1 *", "1969-06-01 00:00:00", "1970-01-01 00:00:00", "from before the epoch"},
      {"* * * * *", "1969-12-31 23:58:30", "1969-12-31 23:59:00", "inside a minute before the epoch"},
      {"30 4 1,15 * 5", "2026-01-01 00:00:00", "2026-01-01 04:30:00", "either day: the 1st (a Thursday)"},
      {"30 4 1,15 * 5", "2026-01-01 04:30:00", "2026-01-02 04:30:00", "either day: the Friday after"},
      {"0 0 13 * FRI", "2026-02-14 00:00:00", "2026-02-20 00:00:00", "either day, not Friday the 13th"},
      {"0 0 13 * FRI", "2026-03-07 00:00:00", "2026-03-13 00:00:00", "either day: the 13th"},
      {"0 0 */2 * MON", "2026-03-01 00:00:00", "2026-03-09 00:00:00", "day field led by * requires both days"},
      {"0 0 1 * *", "2026-03-01 00:00:00", "2026-04-01 00:00:00", "day of month alone"},
      {"0 8 * * 1", "2026-03-01 09:00:00", "2026-03-02 08:00:00", "day of week alone"},
      {"0 12 * * 0", "2026-03-02 00:00:00", "2026-03-08 12:00:00", "Sunday as 0"},
      {"0 12 * * 7", "2026-03-02 00:00:00", "2026-03-08 12:00:00", "Sunday as 7"},
      {"0 12 * * sun", "2026-03-02 00:00:00", "2026-03-08 12:00:00", "Sunday by name, lower case"},
      {"0 0 * * 5-7", "2026-03-08 00:00:00", "2026-03-13 00:00:00", "range ending on 7: Fri, Sat, Sun"},
      {"0 9 * jan-Mar Mon-fri", "2026-03-31 09:00:00", "2027-01-01 09:00:00", "names in ranges, any case"},
      {"0 0 1 dec *", "2026-03-01 00:00:00", "2026-12-01 00:00:00", "month by name"},
      {"15 14 1 * *", "2026-02-01 14:15:00", "2026-03-01 14:15:00", "month boundary"},
      {"0 0 30 2 *", "2026-01-01 00:00:00", nullptr, "30 February never comes"},
      {"0 0 31 4,6,9,11 *", "2026-01-01 00:00:00", nullptr, "31st of a 30-day month never comes"},
      {"* * * * *", "9999-12-31 23:59:00", nullptr, "the calendar ends with year 9999"},
  };
  for (const NextCase& c : cases) {
    const auto cron = CronExpression::Parse(c.expression);
    // The null check comes first because building a `std::string` from a null pointer is
    // undefined; a missing result becomes the same "none" that `Show` gives for an empty search.
    const std::string expected = c.expected ? Show(At(c.expected)) : Show(std::nullopt);
    EXPECT_EQ(Show(cron.GetNextOccurrence(At(c.from))), expected)
        << c.expression << " from " << c.from << " (" << c.why << ")";
  }
}

TEST(CronNextOccurrence, ExtremeMomentsStayInsideTheCalendar) {
  // Matches each minute, so the answers below show the edges of the calendar itself and not a gap
  // in the expression.
  const auto everyMinute = CronExpression::Parse("* * * * *");
  EXPECT_EQ(everyMinute.GetNextOccurrence(INT64_MIN), At("0001-01-01 00:00"));
  EXPECT_EQ(everyMinute.GetNextOccurrence(INT64_MAX), std::nullopt);
  // The upper bound comes first and the lower bound second, the reverse of `GetOccurrences`.
  EXPECT_EQ(everyMinute.GetPreviousOccurrence(INT64_MAX, INT64_MIN), At("9999-12-31 23:59"));
  EXPECT_EQ(everyMinute.GetPreviousOccurrence(INT64_MIN, INT64_MIN), std::nullopt);
  // The first minute of year 1 is still found, although nothing precedes it.
  EXPECT_EQ(everyMinute.GetPreviousOccurrence(At("0001-01-01 00:01"), INT64_MIN), At("0001-01-01 00:00"));
  EXPECT_TRUE(everyMinute.GetOccurrences(INT64_MAX, INT64_MIN).empty());
  // The widest window with an expression that has no match: the search must finish empty-handed.
  EXPECT_EQ(CronExpression::Parse("0 0 30 2 *").GetPreviousOccurrence(INT64_MAX, INT64_MIN), std::nullopt);
}

// ---- Previous occurrence ----

TEST(CronPreviousOccurrence, LatestInsideTheOpenWindow) {
  struct Case {
    const char* expression;
    // Exclusive upper bound: a Monday 00:00 given here yields the Monday a week earlier.
    const char* before;
    // Exclusive lower bound. For 1 January 2027 00:00, a bound at that very second gives no
    // result, while one second earlier lets it in.
    const char* after;
    const char* expected;  // nullptr: none in the window
  };
  const Case cases[] = {
      {"0 0 * * MON", "2026-03-02 03:00:00", "2025-03-02 03:00:00", "2026-03-02 00:00:00"},
      {"0 0 * * MON", "2026-03-02 00:00:00", "2025-03-02 00:00:00", "2026-02-23 00:00:00"},
      {"* * * * *", "2026-03-10 10:00:30", "2025-03-10 10:00:30", "2026-03-10 10:00:00"},
      {"* * * * *", "2026-03-10 10:00:00", "2025-03-10 10:00:00", "2026-03-10 09:59:00"},
      {"0 0 31 * *", "2026-05-01 00:00:00", "2025-05-01 00:00:00", "2026-03-31 00:00:00"},
      {"0 0 29 2 *", "2026-06-01 00:00:00", "2023-06-01 00:00:00", "2024-02-29 00:00:00"},
      {"0 0 29 2 *", "2026-06-01 00:00:00", "2025-06-01 00:00:00", nullptr},
      {"0 0 1 1 *", "2027-01-01 00:00:01", "2027-01-01 00:00:00", nullptr},
      {"0 0 1 1 *", "2027-01-01 00:00:01", "2026-12-31 23:59:59", "2027-01-01 00:00:00"},
      {"0 0 1 1 *", "1970-06-01 00:00:00", "1960-01-01 00:00:00", "1970-01-01 00:00:00"},
      {"0 0 1 1 *", "1970-01-01 00:00:00", "1960-01-01 00:00:00", "1969-01-01 00:00:00"},
      {"0 0 13 * FRI", "2026-03-12 00:00:00", "2025-03-12 00:00:00", "2026-03-06 00:00:00"},
      {"0 0 */2 * MON", "2026-03-20 00:00:00", "2025-03-20 00:00:00", "2026-03-09 00:00:00"},
      {"45 23 * * *", "2026-03-01 00:10:00", "2025-03-01 00:10:00", "2026-02-28 23:45:00"},
      {"45 8 * * *", "2026-03-10 10:30:00", "2025-03-10 10:30:00", "2026-03-10 08:45:00"},
      {"* * * * *", "1970-01-01 00:00:30", "1960-01-01 00:00:00", "1970-01-01 00:00:00"},
      {"0 0 30 2 *", "2026-06-01 00:00:00", "2000-01-01 00:00:00", nullptr},
  };
  for (const Case& c : cases) {
    const auto cron = CronExpression::Parse(c.expression);
    const std::string expected = c.expected ? Show(At(c.expected)) : Show(std::nullopt);
    EXPECT_EQ(Show(cron.GetPreviousOccurrence(At(c.before), At(c.after))), expected)
        << c.expression << " before " << c.before << " after " << c.after;
  }
}

// ---- Occurrences between two moments ----

TEST(CronOccurrences, EveryFiveMinutesForAYearBothEndsExcluded) {
  // Each day has 24 * 12 = 288 matches.
  const auto cron = CronExpression::Parse("*/5 * * * *");
  const int64_t from = At("2026-01-01 00:00");
  const int64_t to = Engine::AddCalendarYears(from, 1);
  const std::vector<int64_t> occurrences = cron.GetOccurrences(from, to);
  // 365 * 288 = 105120 matches from the first midnight up to the last 23:55; the first midnight is
  // the excluded bound, which leaves 105119.
  ASSERT_EQ(occurrences.size(), 365u * 288u - 1u);  // 00:00 of both ends are outside
  EXPECT_EQ(occurrences.front(), At("2026-01-01 00:05"));
  EXPECT_EQ(occurrences.back(), At("2026-12-31 23:55"));
  // Together with the count and both ends, equal gaps of 300 seconds rule out a skipped or doubled
  // entry.
  for (size_t i = 1; i < occurrences.size(); ++i) ASSERT_EQ(occurrences[i] - occurrences[i - 1], 300) << i;

  // The descending search must give the same set, newest first, so turning it round has to
  // reproduce the ascending list exactly.
  std::vector<int64_t> descending = cron.GetOccurrencesDescending(from, to);
  std::reverse(descending.begin(), descending.end());
  EXPECT_EQ(descending, occurrences);

  // Moving the start back one second brings in the first midnight; the end stays excluded.
  EXPECT_EQ(cron.GetOccurrences(from - 1, to).size(), 365u * 288u);  // now 00:00 of the first day counts
}

TEST(CronOccurrences, WindowsAndOrder) {
  const auto mondays = CronExpression::Parse("0 12 * * MON");
  const auto year = mondays.GetOccurrences(At("2026-01-01 00:00"), At("2027-01-01 00:00"));
  // The Mondays run from day 5 to day 362 of the year: 5 + 51 * 7 = 362, so 52 in all.
  ASSERT_EQ(year.size(), 52u);
  EXPECT_EQ(year.front(), At("2026-01-05 12:00"));
  EXPECT_EQ(year.back(), At("2026-12-28 12:00"));

  const auto daily = CronExpression::Parse("0 0 * * *");
  EXPECT_THAT(daily.GetOccurrences(At("2026-03-01 00:00"), At("2026-03-03 00:00")),
              testing::ElementsAre(At("2026-03-02 00:00")));
  EXPECT_THAT(daily.GetOccurrencesDescending(At("2026-02-27 12:00"), At("2026-03-02 00:00")),
              testing::ElementsAre(At("2026-03-01 00:00"), At("2026-02-28 00:00")));
  // A window whose ends are swapped or equal is empty, not an error.
  EXPECT_TRUE(daily.GetOccurrences(At("2026-03-03 00:00"), At("2026-03-01 00:00")).empty());
  EXPECT_TRUE(daily.GetOccurrences(At("2026-03-01 00:00"), At("2026-03-01 00:00")).empty());

  const auto monthly = CronExpression::Parse("0 0 1 * *");
  const auto pastYear = monthly.GetOccurrencesDescending(At("2025-06-15 00:00"), At("2026-06-15 00:00"));
  // The first of July 2025 to the first of June 2026, with the newest in front.
  ASSERT_EQ(pastYear.size(), 12u);
  EXPECT_EQ(pastYear.front(), At("2026-06-01 00:00"));
  EXPECT_EQ(pastYear.back(), At("2025-07-01 00:00"));

  EXPECT_TRUE(
      CronExpression::Parse("0 0 30 2 *").GetOccurrences(At("2026-01-01 00:00"), At("2036-01-01 00:00")).empty());
}

// ---- Parsing ----

TEST(CronParse, EquivalentSpellingsGiveTheSameOccurrences) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 0 * jan-MAR *", "0 0 * 1-3 *"},
      {"0 0 * * SUN", "0 0 * * 0"},
      {"0 0 * * 7", "0 0 * * 0"},
      {"0 0 * * 0,7", "0 0 * * 0"},
      {"0 0 * * MON-SAT", "0 0 * * 1-6"},
      {"0 0 * * 5-7", "0 0 * * 0,5,6"},
      {"0 0 * * */2", "0 0 * * 0,2,4,6"},
      {"0 0 * * 1/2", "0 0 * * 1,3,5"},
      {"0 0 * * TUE/2", "0 0 * * 2,4,6"},
      {"0 0 1/10 * *", "0 0 1,11,21,31 * *"},
      {"0 0 1 */4 *", "0 0 1 1,5,9 *"},
      {"0 0 1 FEB-dec/5 *", "0 0 1 2,7,12 *"},
      {"0-10/5,30 * 1 1 *", "0,5,10,30 * 1 1 *"},
      {"*/1 0 1 1 *", "* 0 1 1 *"},
      {"*/60 */24 1 1 *", "0 0 1 1 *"},
      {"00 07 01 01 *", "0 7 1 1 *"},
      {" \t0  0\t* *   *\n ", "0 0 * * *"},
  };
  const int64_t from = At("2026-01-01 00:00");
  const int64_t to = At("2028-01-01 00:00");
  for (const auto& [spelling, plain] : cases) {
    // Compares what the expressions match over two years, so the spellings need not be stored
    // alike.
    EXPECT_EQ(CronExpression::Parse(spelling).GetOccurrences(from, to),
              CronExpression::Parse(plain).GetOccurrences(from, to))
        << "'" << spelling << "' against '" << plain << "'";
  }
}

TEST(CronParse, RejectedExpressionsFailWithFormatException) {
  const char* cases[] = {
      "",
      "   \t ",
      "* * * *",
      "* * * * * *",
      "60 * * * *",
      "* 24 * * *",
      "* * 0 * *",
      "* * 32 * *",
      "* * * 0 *",
      "* * * 13 *",
      "* * * * 8",
      "*/0 * * * *",
      "*/61 * * * *",
      "* * * * */8",
      "5-1 * * * *",
      "* * * * FRI-MON",
      "* * * DEC-JAN *",
      "a * * * *",
      "* * * JANUARY *",
      "* * * * JAN",
      "* * * MON *",
      "* JAN * * *",
      "* * * * MON-",
      "-1 * * * *",
      "1-2-3 * * * *",
      "1/2/3 * * * *",
      "*/ * * * *",
      "*-5 * * * *",
      "** * * * *",
      "1,,2 * * * *",
      "1, * * * *",
      ",1 * * * *",
      "? * * * *",
      "L * * * *",
      "@daily",
      "1.5 * * * *",
      "99999999999999999999 * * * *",
      "*/99999999999999999999 * * * *",
      "0 0 * * 1\x01",
      "0 0 * * \xc3\xa9",
  };
  for (const char* expression : cases) {
    EXPECT_THROW(CronExpression::Parse(expression), Engine::FormatException) << "'" << expression << "'";
  }
}

TEST(CronParse, MessageNamesTheExpressionTheFieldAndTheProblem) {
  // Returns a fixed text when parsing succeeds, so a wrongly accepted expression shows up as a
  // plain mismatch of messages.
  const auto messageOf = [](const char* expression) {
    try {
      CronExpression::Parse(expression);
    } catch (const Engine::FormatException& e) {
      return e.Message();
    }
    return std::string("no failure");
  };
  EXPECT_EQ(messageOf("60 * * * *"),
            "Invalid cron expression \"60 * * * *\": value 60 is out of range 0-59 in the minute field \"60\".");
  EXPECT_EQ(messageOf("* 5-1 * * *"),
            "Invalid cron expression \"* 5-1 * * *\": range 5-1 runs backwards in the hour field \"5-1\".");
  // The range quoted for a step is that of the step, starting at 1, not that of the field's
  // values.
  EXPECT_EQ(messageOf("* * */0 * *"),
            "Invalid cron expression \"* * */0 * *\": step 0 is out of range 1-31 in the day-of-month field \"*/0\".");
  EXPECT_EQ(messageOf("* * * FOO *"),
            "Invalid cron expression \"* * * FOO *\": unknown name 'FOO' in the month field \"FOO\".");
  EXPECT_EQ(messageOf("* * * * 1,,2"),
            "Invalid cron expression \"* * * * 1,,2\": empty list element in the day-of-week field \"1,,2\".");
  EXPECT_EQ(messageOf("* * * *"),
            "Invalid cron expression \"* * * *\": it has 4 fields, expected 5 (minute, hour, day-of-month, month, "
            "day-of-week).");
  EXPECT_EQ(messageOf(""), "Invalid cron expression \"\": it is empty.");
  // The offending byte is named in hex, while the quoted expression and field still carry it raw.
  EXPECT_EQ(messageOf("* * * * 1\x01"),
            "Invalid cron expression \"* * * * 1\x01\": unexpected byte 0x01 in the day-of-week field \"1\x01\".");
}

// ---- Against a brute-force reading of the same rules ----

// Random expressions of explicit lists (or `*` for the day fields), checked day by day against the C library's
// calendar over two years, in both directions.
TEST(CronOracle, RandomListExpressionsMatchADayByDayScan) {
  // A fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
  std::mt19937 random(20260301);
  // Draws 1 to `most` values; duplicates collapse in the set, which may leave fewer, and the set
  // keeps them in ascending order.
  const auto pick = [&](int min, int max, int most) {
    std::set<int> values;
    const int count = std::uniform_int_distribution<int>(1, most)(random);
    for (int i = 0; i < count; ++i) values.insert(std::uniform_int_distribution<int>(min, max)(random));
    return values;
  };
  const auto join = [](const std::set<int>& values) {
    std::string text;
    for (int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
  };
  // Both ends fall inside a day and off the minute, so the first and last day are cut partway; the
  // window also contains 29 February 2028.
  const int64_t from = At("2027-11-20 13:37:10");
  const int64_t to = At("2029-12-05 10:30:20");

  for (int round = 0; round < 150; ++round) {
    const std::set<int> minutes = pick(0, 59, 3);
    const std::set<int> hours = pick(0, 23, 3);
    const bool anyDayOfMonth = random() % 2 == 0;
    const bool anyDayOfWeek = random() % 2 == 0;
    const std::set<int> daysOfMonth = pick(1, 31, 4);
    std::set<int> daysOfWeek = pick(0, 7, 3);
    const std::set<int> months = random() % 3 == 0 ? pick(1, 12, 12) : pick(1, 12, 3);
    const std::string expression = join(minutes) + " " + join(hours) + " " + (anyDayOfMonth ? "*" : join(daysOfMonth)) +
                                   " " + join(months) + " " + (anyDayOfWeek ? "*" : join(daysOfWeek));
    // The C library numbers Sunday 0 only, so the scan needs 0 where the expression says 7. This
    // comes after the text is built, so the parser still has to handle the 7 itself.
    if (daysOfWeek.count(7)) daysOfWeek.insert(0);

    std::vector<int64_t> expected;
    // One spare day on each side; the check on `at` below trims the surplus.
    for (int64_t day = from / 86400 - 1; day <= to / 86400 + 1; ++day) {
      const std::time_t t = static_cast<std::time_t>(day * 86400);
      std::tm tm{};
      gmtime_r(&t, &tm);
      if (!months.count(tm.tm_mon + 1)) continue;
      const bool domMatch = anyDayOfMonth || daysOfMonth.count(tm.tm_mday);
      const bool dowMatch = anyDayOfWeek || daysOfWeek.count(tm.tm_wday);
      // A day field given as `*` matches any day, so the "and" branch then reduces to the other
      // field alone. With two lists, one match is enough.
      const bool dayMatch = (anyDayOfMonth || anyDayOfWeek) ? (domMatch && dowMatch) : (domMatch || dowMatch);
      if (!dayMatch) continue;
      // Days, hours and minutes are all walked upward, so `expected` comes out ascending, the
      // order `GetOccurrences` must return.
      for (int h : hours) {
        for (int m : minutes) {
          const int64_t at = day * 86400 + h * 3600 + m * 60;
          if (at > from && at < to) expected.push_back(at);
        }
      }
    }

    const auto cron = CronExpression::Parse(expression);
    ASSERT_EQ(cron.GetOccurrences(from, to), expected) << expression;
    std::vector<int64_t> descending = cron.GetOccurrencesDescending(from, to);
    std::reverse(descending.begin(), descending.end());
    ASSERT_EQ(descending, expected) << expression;
  }
}

// Arbitrary text must either parse or fail with FormatException, and whatever parses answers consistently in
// both directions. Half the inputs are near-valid fields (atoms, ranges, steps, lists, names, a stray byte now
// and then) so that the evaluator sees many shapes; the other half is noise for the parser.
TEST(CronRobustness, ArbitraryTextParsesOrFailsAndParsedExpressionsAgreeWithThemselves) {
  std::mt19937 random(7);
  // Gives 0 to n - 1; `n` must not be 0, since the remainder would be undefined.
  const auto below = [&](size_t n) { return static_cast<size_t>(random() % n); };
  const std::string noise = "0123456789*/-, \t*/-,JANFEBMONSUNsatdecxX?L#@\x01\xff";
  struct Field {
    int max;  // values up to max + 1 so that some fall outside
    std::vector<std::string> names;
  };
  const Field fields[] = {
      {59, {}}, {23, {}}, {31, {}}, {12, {"JAN", "feb", "Dec", "xyz"}}, {7, {"SUN", "mon", "Sat", "FRI"}}};
  // Gives 0 to `max` + 1. For minutes, 60 is then out of range; for days of the month, both 0 and
  // 32 are.
  const auto number = [&](const Field& f) { return below(static_cast<size_t>(f.max) + 2); };
  const auto piece = [&](const Field& f) -> std::string {
    // One case in five is `*`, one a name, one a number, and the other two a range. Fields without
    // names fall through to a number.
    switch (below(5)) {
      case 0:
        return "*";
      case 1:
        if (!f.names.empty()) return f.names[below(f.names.size())];
        [[fallthrough]];
      case 2:
        return std::to_string(number(f));
      default: {
        size_t low = number(f);
        size_t high = number(f);
        // Ordered ranges are the rule, but one in eight backward draws stays backward to exercise
        // that rejection.
        if (low > high && below(8) != 0) std::swap(low, high);
        return std::to_string(low) + "-" + std::to_string(high);
      }
    }
  };
  const auto field = [&](const Field& f) {
    std::string text;
    const size_t pieces = 1 + below(3);
    for (size_t i = 0; i < pieces; ++i) {
      if (i > 0) text += ",";
      text += piece(f);
      // A third of the pieces get a step. For minutes it is 0 to 30, and 0 must be rejected.
      if (below(3) == 0) text += "/" + std::to_string(below(static_cast<size_t>(f.max) / 2 + 2));
    }
    // The position may equal the length, which appends the stray byte at the end.
    if (below(20) == 0) text.insert(below(text.size() + 1), 1, noise[below(noise.size())]);
    return text;
  };

  // At second 30, so it can never be an occurrence itself; the next and previous ones then lie on
  // either side of it.
  const int64_t now = At("2026-03-10 10:00:30");
  // 400 years back. The Gregorian calendar repeats after 146097 days, exactly 20871 weeks, so any
  // date and weekday that can occur at all occurs within this span.
  const int64_t longAgo = At("1626-03-10 10:00:30");
  int parsed = 0;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    if (round % 2 == 0) {
      for (int i = 0; i < 5; ++i) text += (i ? " " : "") + field(fields[i]);
    } else {
      const size_t length = below(25);
      for (size_t i = 0; i < length; ++i) text += noise[below(noise.size())];
    }
    // Declared outside the `try` so the parsed expression outlives it. Only FormatException means
    // rejection; another exception type fails the test.
    std::optional<CronExpression> cron;
    try {
      cron = CronExpression::Parse(text);
    } catch (const Engine::FormatException&) {
      continue;
    }
    ++parsed;
    const auto next = cron->GetNextOccurrence(now);
    const auto previous = cron->GetPreviousOccurrence(now, longAgo);
    // Because the window spans a full calendar cycle, an expression with a next occurrence must
    // also have a previous one, and one without must have neither.
    ASSERT_EQ(next.has_value(), previous.has_value()) << text;
    if (!next) continue;
    ASSERT_GT(*next, now) << text;
    ASSERT_LT(*previous, now) << text;
    ASSERT_EQ(*next % 60, 0) << text;
    // No occurrence lies between the two, so searching on from one must land on the other, in both
    // directions.
    ASSERT_EQ(cron->GetNextOccurrence(*previous), next) << text;
    ASSERT_EQ(cron->GetPreviousOccurrence(*next, longAgo), previous) << text;
    // The upper bound is exclusive, so one second past `next` is the smallest bound that still
    // includes it.
    ASSERT_EQ(cron->GetPreviousOccurrence(*next + 1, now), next) << text;
    ASSERT_EQ(cron->GetNextOccurrence(*next - 1), next) << text;
  }
  // Rejected inputs skip the checks above, so a parser that refused nearly everything would pass
  // unnoticed without this minimum.
  EXPECT_GT(parsed, 1000);
}

}  // namespace
