#pragma once
// Cron schedules and the small UTC calendar they stand on.
//
// The game server describes its recurring events (weekly leagues, daily resets, event windows) as
// five-field cron expressions; the client evaluates them against the server-corrected clock to know
// when a window opens and closes. `CronExpression` reads the standard form once and answers
// occurrences on Unix seconds, always in UTC: there is no time zone and no daylight saving here.
//
//   minute        0-59
//   hour          0-23
//   day of month  1-31
//   month         1-12 or JAN-DEC
//   day of week   0-7 or SUN-SAT (0 and 7 are both Sunday)
//
// Each field is `*`, a value, a range `a-b`, or a list `a,b,c` of those; `*/n`, `a-b/n` and `a/n`
// (from a to the end of the field) take every n-th value. Names are case-insensitive and may be used
// wherever a value may, also in ranges. Fields are separated by any run of blanks.
//
// Day of month and day of week follow the classic cron rule: when both are restricted, a day matches
// when either matches ("0 9 1 * MON" runs on the 1st and on every Monday); when either field starts
// with `*` (so also `*/2`), a day must match both, which for a plain `*` means only the other field
// restricts.
//
// Usage:
//   const auto schedule = Engine::CronExpression::Parse("0 6 * * MON");
//   std::optional<int64_t> next = schedule.GetNextOccurrence(now);
//   std::vector<int64_t> nextYear = schedule.GetOccurrences(now, Engine::AddCalendarYears(now, 1));
//
// Every search is bounded: occurrences lie on whole minutes from 0001-01-01 to 9999-12-31 UTC, and a
// search without a window looks 400 years ahead (or back), one full cycle of the Gregorian calendar,
// so an expression that finds nothing there never matches at all ("0 0 30 2 *").
//
// Threading: a parsed expression is immutable; share it freely between threads.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class CronExpression {
 public:
  // Reads a five-field expression. Fails with FormatException, naming the expression and the problem,
  // for a wrong number of fields, a value out of its field's range, a step of 0 or larger than the
  // field, a range that runs backwards, an unknown name, or any other text.
  static CronExpression Parse(std::string_view expression);

  // The first occurrence strictly after `fromUtc` (which may fall inside a minute), or nullopt when
  // the expression never matches.
  std::optional<int64_t> GetNextOccurrence(int64_t fromUtc) const;

  // The latest occurrence strictly before `beforeUtc` and strictly after `afterUtc`, or nullopt when
  // there is none in that window.
  std::optional<int64_t> GetPreviousOccurrence(int64_t beforeUtc, int64_t afterUtc) const;

  // Every occurrence strictly after `fromUtc` and strictly before `toUtc`, oldest first.
  std::vector<int64_t> GetOccurrences(int64_t fromUtc, int64_t toUtc) const;

  // The same occurrences as GetOccurrences, newest first.
  std::vector<int64_t> GetOccurrencesDescending(int64_t fromUtc, int64_t toUtc) const;

 private:
  CronExpression() = default;

  // The first occurrence in the open window (lowerUtc, upperUtc), searched upwards or downwards.
  std::optional<int64_t> FindFirstAfter(int64_t lowerUtc, int64_t upperUtc) const;
  std::optional<int64_t> FindLastBefore(int64_t upperUtc, int64_t lowerUtc) const;
  // Bit d (1..31) set for each day of the given month that the day fields accept.
  uint64_t MatchingDays(int64_t year, int month) const;

  // One bit per accepted value: minute 0-59, hour 0-23, day 1-31, month 1-12, weekday 0-6 (Sunday 0).
  uint64_t minutes_ = 0;
  uint64_t hours_ = 0;
  uint64_t daysOfMonth_ = 0;
  uint64_t months_ = 0;
  uint64_t daysOfWeek_ = 0;
  // Either day field starting with `*` turns the either-day rule into both-days.
  bool dayFieldsBothRequired_ = false;
  // For each weekday of a month's 1st, the days 1-31 whose weekday the day-of-week field accepts.
  std::array<uint64_t, 7> weekdayDaysByFirstWeekday_{};
};

// ---- Proleptic Gregorian calendar on UTC days (no time zones) ----

struct CivilDate {
  int64_t year = 1970;
  int month = 1;  // 1-12
  int day = 1;    // 1-31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool IsLeapYear(int64_t year);
int DaysInMonth(int64_t year, int month);

// Days since 1970-01-01 of a valid date, and back. Exact for every day of the int64 Unix-seconds range.
int64_t DaysFromCivil(int64_t year, int month, int day);
CivilDate CivilFromDays(int64_t days);

// Day of the week of a day counted from 1970-01-01: 0 = Sunday ... 6 = Saturday.
int WeekdayFromDays(int64_t days);

// The same UTC clock time `years` calendar years later (or earlier when negative); a 29 February lands on
// the 28th in a common year. Fails with ArgumentOutOfRangeException when the result leaves years 1-9999.
int64_t AddCalendarYears(int64_t utcSeconds, int years);

}  // namespace Engine
