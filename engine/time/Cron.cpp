/*
 * Turns a five-field cron text into bit masks and searches the calendar for the minutes they
 * match, in UTC seconds since 1970. Parse splits the text, has FieldParser make one mask per
 * field, and prepares a table that maps weekdays to days of the month. The two searches walk
 * forward or backward from a bound, skipping whole months, days and hours that cannot match; the
 * public queries are thin calls or loops over them. The calendar functions at the end convert
 * between day numbers and dates and carry both searches.
 */
#include "engine/time/Cron.h"

#include <algorithm>
#include <bit>
#include <string>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
// Occurrences lie in [0001-01-01T00:00Z, 10000-01-01T00:00Z): every intermediate value of the search
// stays far from int64 limits, whatever moments the caller passes.
constexpr int64_t kCalendarStartUtc = -62135596800;
constexpr int64_t kCalendarEndUtc = 253402300800;
// These years span the same range as the two limits above and bound the result of
// AddCalendarYears.
constexpr int kFirstCalendarYear = 1;
constexpr int kLastCalendarYear = 9999;
// Month lengths and weekdays repeat every 400 years, so a search that long sees every combination
// the day fields can ask for: finding nothing means nothing ever matches.
constexpr int64_t kSearchYears = 400;

// Plain division rounds toward zero, which would put moments before 1970 into the wrong minute or
// day: -1 / 60 is 0, but the minute containing second -1 is number -1. The divisor must be
// positive.
int64_t FloorDiv(int64_t value, int64_t divisor) {
  int64_t quotient = value / divisor;
  if (value % divisor < 0) --quotient;
  return quotient;
}

// Lowest set bit at or above `from`, or -1.
int NextBit(uint64_t mask, int from) {
  // Shifting a 64-bit value by 64 or more is undefined, so this case must leave before the shift
  // below.
  if (from >= 64) return -1;
  if (from < 0) from = 0;
  const uint64_t candidates = mask & (~uint64_t{0} << from);
  return candidates == 0 ? -1 : std::countr_zero(candidates);
}

// Highest set bit at or below `from`, or -1.
int PrevBit(uint64_t mask, int from) {
  if (from < 0) return -1;
  // From 63 upward the whole mask qualifies, and building the filter would need a shift by 64.
  // With bits 5 and 10 set and from = 9, the filter keeps bits 0 to 9 and the answer is 5.
  const uint64_t candidates = from >= 63 ? mask : mask & ((uint64_t{1} << (from + 1)) - 1);
  return candidates == 0 ? -1 : 63 - std::countl_zero(candidates);
}

// ---- Parsing ----

struct FieldRules {
  // The field's name as it appears in error messages.
  const char* name;
  int min;
  int max;
  // Where `*` and `a/n` end: day of week stops at Saturday so that 7 (Sunday again) is never added twice.
  int openEnd;
  // The largest number accepted after '/'; the smallest is 1 for all fields.
  int maxStep;
  // Null for fields without names; a nameCount of 0 then keeps the lookup loop from touching it.
  const std::string_view* names;  // names[i] stands for value namesBase + i
  int nameCount;
  int namesBase;
};

constexpr std::string_view kMonthNames[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr std::string_view kDayNames[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};

constexpr FieldRules kMinuteField{"minute", 0, 59, 59, 60, nullptr, 0, 0};
constexpr FieldRules kHourField{"hour", 0, 23, 23, 24, nullptr, 0, 0};
constexpr FieldRules kDayOfMonthField{"day-of-month", 1, 31, 31, 31, nullptr, 0, 0};
constexpr FieldRules kMonthField{"month", 1, 12, 12, 12, kMonthNames, 12, 1};
// Both 0 and 7 are accepted for Sunday, but '*' ends at 6.
constexpr FieldRules kDayOfWeekField{"day-of-week", 0, 7, 6, 7, kDayNames, 7, 0};

// These small tests handle ASCII only and ignore the locale. They also accept negative char
// values, which the standard character functions do not.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Printable ASCII is shown in quotes, anything else as hex, so one byte of a UTF-8 letter appears
// as "byte 0xC3" instead of broken text.
std::string DescribeChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x20 && byte < 0x7f) return std::string("'") + c + "'";
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 0xf];
}

// Reads one field from left to right into a mask in which bit n means that value n matches. It
// keeps views of the caller's text and a reference to the rules, so these must outlive it, and it
// moves a single position forward, so one object parses one field once.
class FieldParser {
 public:
  FieldParser(std::string_view expression, std::string_view text, const FieldRules& rules)
      : expression_(expression), text_(text), rules_(rules) {}

  // List elements are merged, so duplicates and overlaps do no harm: "1-3,2" sets bits 1, 2 and 3.
  // After a comma another element must follow, which makes "1," an error.
  uint64_t Parse() {
    uint64_t mask = 0;
    for (;;) {
      mask |= ParseElement();
      if (AtEnd()) return mask;
      if (text_[pos_] != ',') Fail("unexpected " + DescribeChar(text_[pos_]));
      ++pos_;
    }
  }

 private:
  uint64_t ParseElement() {
    if (AtEnd() || text_[pos_] == ',') Fail("empty list element");
    int first;
    int last;
    bool single = false;
    if (text_[pos_] == '*') {
      ++pos_;
      first = rules_.min;
      last = rules_.openEnd;
    } else {
      first = ParseValue();
      if (!AtEnd() && text_[pos_] == '-') {
        ++pos_;
        last = ParseValue();
        // Ranges do not wrap around. FRI-SUN is 5-0 and is refused, while 5-7 covers the same days
        // and is accepted.
        if (last < first) {
          Fail("range " + std::to_string(first) + "-" + std::to_string(last) + " runs backwards");
        }
      } else {
        last = first;
        single = true;
      }
    }
    int step = 1;
    if (!AtEnd() && text_[pos_] == '/') {
      ++pos_;
      step = ParseStep();
      // A start with a step runs on to the field's end: minute "5/15" gives 5, 20, 35 and 50. The
      // maximum matters for day-of-week 7, which lies beyond openEnd and would otherwise give an
      // empty mask.
      if (single) last = std::max(first, rules_.openEnd);
    }
    if (!AtEnd() && text_[pos_] != ',') Fail("unexpected " + DescribeChar(text_[pos_]));

    uint64_t mask = 0;
    // No field goes above 59, so the shift stays within 64 bits. The step is at least 1, or this
    // loop would not end.
    for (int value = first; value <= last; value += step) mask |= uint64_t{1} << value;
    return mask;
  }

  int ParseValue() {
    if (AtEnd()) Fail("missing value");
    const char c = text_[pos_];
    if (IsDigit(c)) {
      const std::string_view digits = TakeWhile(IsDigit);
      // The saturated number is only compared; the message quotes the digits as they were written.
      const int value = ToSaturatedInt(digits);
      if (value < rules_.min || value > rules_.max) {
        Fail("value " + std::string(digits) + " is out of range " + std::to_string(rules_.min) + "-" +
             std::to_string(rules_.max));
      }
      return value;
    }
    if (IsLetter(c)) {
      const std::string_view word = TakeWhile(IsLetter);
      for (int i = 0; i < rules_.nameCount; ++i) {
        const std::string_view name = rules_.names[i];
        // The size check comes first because std::equal reads as many characters of the name as
        // the word has. It also means that "MONDAY" is refused while "mon" is accepted. Only the
        // input is raised to upper case, so the names in the tables must already be.
        if (word.size() == name.size() &&
            std::equal(word.begin(), word.end(), name.begin(), [](char a, char b) { return ToUpper(a) == b; })) {
          return rules_.namesBase + i;
        }
      }
      Fail("unknown name '" + std::string(word) + "'");
    }
    // Fail does not return, so this path needs no return value.
    Fail("unexpected " + DescribeChar(c));
  }

  int ParseStep() {
    if (AtEnd() || !IsDigit(text_[pos_])) Fail("missing step after '/'");
    const std::string_view digits = TakeWhile(IsDigit);
    const int step = ToSaturatedInt(digits);
    // Zero has to be refused here because the loop in ParseElement adds the step to reach its end.
    if (step < 1 || step > rules_.maxStep) {
      Fail("step " + std::string(digits) + " is out of range 1-" + std::to_string(rules_.maxStep));
    }
    return step;
  }

  std::string_view TakeWhile(bool (*accept)(char)) {
    const size_t start = pos_;
    while (!AtEnd() && accept(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  // Any number beyond every field's range reads as one past it, so long digit runs cannot overflow.
  static int ToSaturatedInt(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) {
      value = value * 10 + (digit - '0');
      // Tested after each digit, so the value before this test is at most 1000 * 10 + 9. The
      // result 1001 is above all field and step limits and fails their range checks.
      if (value > 1000) return 1001;
    }
    return value;
  }

  bool AtEnd() const { return pos_ >= text_.size(); }

  // Names the whole expression, the problem, the field and its text, so the message is enough to
  // find the mistake in a list of schedules.
  [[noreturn]] void Fail(const std::string& problem) const {
    throw FormatException("Invalid cron expression \"" + std::string(expression_) + "\": " + problem + " in the " +
                          rules_.name + " field \"" + std::string(text_) + "\".");
  }

  std::string_view expression_;
  std::string_view text_;
  const FieldRules& rules_;
  size_t pos_ = 0;
};

[[noreturn]] void FailExpression(std::string_view expression, const std::string& problem) {
  throw FormatException("Invalid cron expression \"" + std::string(expression) + "\": " + problem + ".");
}

}  // namespace

// Fields may be separated by any run of blanks, and blanks at either end are ignored. All five
// must parse before anything is returned; the first mistake throws FormatException.
CronExpression CronExpression::Parse(std::string_view expression) {
  std::vector<std::string_view> fields;
  size_t pos = 0;
  while (pos < expression.size()) {
    if (IsBlank(expression[pos])) {
      ++pos;
      continue;
    }
    const size_t start = pos;
    while (pos < expression.size() && !IsBlank(expression[pos])) ++pos;
    fields.push_back(expression.substr(start, pos - start));
  }
  if (fields.empty()) FailExpression(expression, "it is empty");
  if (fields.size() != 5) {
    FailExpression(expression, "it has " + std::to_string(fields.size()) +
                                   " fields, expected 5 (minute, hour, day-of-month, month, day-of-week)");
  }

  CronExpression cron;
  cron.minutes_ = FieldParser(expression, fields[0], kMinuteField).Parse();
  cron.hours_ = FieldParser(expression, fields[1], kHourField).Parse();
  cron.daysOfMonth_ = FieldParser(expression, fields[2], kDayOfMonthField).Parse();
  cron.months_ = FieldParser(expression, fields[3], kMonthField).Parse();
  uint64_t weekdays = FieldParser(expression, fields[4], kDayOfWeekField).Parse();
  // Sunday written as 7 moves to bit 0, because the weekday calculations below only yield 0 to 6.
  if (weekdays & (uint64_t{1} << 7)) weekdays = (weekdays & ~(uint64_t{1} << 7)) | 1;
  cron.daysOfWeek_ = weekdays;
  // As classic cron decides it: by the field's first character, so `*/2` counts as unrestricted.
  cron.dayFieldsBothRequired_ = fields[2].front() == '*' || fields[4].front() == '*';

  // For each weekday the month could start on, work out which days of the month fall on the wanted
  // weekdays. With only Monday wanted and a month that starts on Friday (5), day 4 gives (5 + 4 -
  // 1) % 7 = 1, so days 4, 11, 18 and 25 are set. A month's weekday test is then one table lookup.
  for (int firstWeekday = 0; firstWeekday < 7; ++firstWeekday) {
    uint64_t days = 0;
    for (int day = 1; day <= 31; ++day) {
      if (weekdays & (uint64_t{1} << ((firstWeekday + day - 1) % 7))) days |= uint64_t{1} << day;
    }
    cron.weekdayDaysByFirstWeekday_[firstWeekday] = days;
  }
  return cron;
}

// Combines the two day fields for one month. When neither field starts with '*', matching either
// is enough: "0 0 13 * FRI" fires on the 13th and on Fridays. Otherwise a day must satisfy both,
// and a plain '*' leaves the other field to decide.
uint64_t CronExpression::MatchingDays(int64_t year, int month) const {
  const int length = DaysInMonth(year, month);
  // Bits 1 to length. This drops days the month does not have, such as 30 February, and keeps bit
  // 0 clear, which the backward search relies on.
  const uint64_t daysOfThisMonth = ((uint64_t{1} << (length + 1)) - 1) & ~uint64_t{1};
  const uint64_t byWeekday = weekdayDaysByFirstWeekday_[WeekdayFromDays(DaysFromCivil(year, month, 1))];
  const uint64_t days = dayFieldsBothRequired_ ? (daysOfMonth_ & byWeekday) : (daysOfMonth_ | byWeekday);
  return days & daysOfThisMonth;
}

// Walks the calendar field by field: a month the expression rejects is skipped whole, then a day, then
// an hour, so each step lands on the next candidate of the coarsest field that failed.
std::optional<int64_t> CronExpression::FindFirstAfter(int64_t lowerUtc, int64_t upperUtc) const {
  // The lower limit is one second before the calendar's start because the bound itself is
  // excluded; without the -1 the first minute could not be found.
  lowerUtc = std::clamp(lowerUtc, kCalendarStartUtc - 1, kCalendarEndUtc);
  upperUtc = std::clamp(upperUtc, kCalendarStartUtc - 1, kCalendarEndUtc);
  // Both bounds are excluded, so at least one whole second must lie between them. This also covers
  // bounds given in the wrong order.
  if (lowerUtc >= upperUtc - 1) return std::nullopt;

  // The first full minute strictly after the bound: 59 gives 60, 60 gives 120, and -1 gives 0.
  const int64_t start = (FloorDiv(lowerUtc, 60) + 1) * 60;
  const int64_t startDays = FloorDiv(start, kSecondsPerDay);
  const int64_t secondOfDay = start - startDays * kSecondsPerDay;
  const CivilDate date = CivilFromDays(startDays);
  int64_t year = date.year;
  int month = date.month;
  int day = date.day;
  int hour = static_cast<int>(secondOfDay / 3600);
  int minute = static_cast<int>(secondOfDay % 3600 / 60);
  // The search stops after 400 years or in the year of the last second below the upper bound,
  // whichever comes first.
  const int64_t lastYear = std::min(year + kSearchYears, CivilFromDays(FloorDiv(upperUtc - 1, kSecondsPerDay)).year);

  // On each pass, all minutes before the current date and time are already ruled out. When a field
  // moves forward, the finer ones restart at their lowest value; leaving them would skip matches
  // early in the new month, day or hour.
  for (;;) {
    if (year > lastYear) return std::nullopt;
    if (!(months_ & (uint64_t{1} << month))) {
      const int nextMonth = NextBit(months_, month + 1);
      if (nextMonth < 0) {
        ++year;
        // Parsing leaves at least one month set, so this finds one.
        month = NextBit(months_, 1);
      } else {
        month = nextMonth;
      }
      day = 1;
      hour = 0;
      minute = 0;
      continue;
    }
    const int nextDay = NextBit(MatchingDays(year, month), day);
    if (nextDay < 0) {
      if (++month > 12) {
        month = 1;
        ++year;
      }
      day = 1;
      hour = 0;
      minute = 0;
      continue;
    }
    // The hour and minute are kept only while the search is still on the starting day.
    if (nextDay != day) {
      day = nextDay;
      hour = 0;
      minute = 0;
    }
    const int nextHour = NextBit(hours_, hour);
    if (nextHour < 0) {
      // The day may now lie past the month's end. No bit is set there, so the next pass finds
      // nothing and moves to the following month.
      ++day;
      hour = 0;
      minute = 0;
      continue;
    }
    if (nextHour != hour) {
      hour = nextHour;
      minute = 0;
    }
    const int nextMinute = NextBit(minutes_, minute);
    if (nextMinute < 0) {
      // An hour of 24 is handled in the same way: the next pass finds no bit and goes on to the
      // next day.
      ++hour;
      minute = 0;
      continue;
    }
    const int64_t found = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + nextMinute * 60;
    // Only the upper bound needs a check, since the search began after the lower one.
    if (found >= upperUtc) return std::nullopt;
    return found;
  }
}

// The mirror image of FindFirstAfter: it walks backward, and finer fields restart at their highest
// value. The bounds come in the opposite order, upper first, and both are excluded.
std::optional<int64_t> CronExpression::FindLastBefore(int64_t upperUtc, int64_t lowerUtc) const {
  lowerUtc = std::clamp(lowerUtc, kCalendarStartUtc - 1, kCalendarEndUtc);
  upperUtc = std::clamp(upperUtc, kCalendarStartUtc - 1, kCalendarEndUtc);
  if (lowerUtc >= upperUtc - 1) return std::nullopt;

  // The last full minute strictly before the bound: 61 gives 60, while 60 gives 0.
  const int64_t start = FloorDiv(upperUtc - 1, 60) * 60;
  const int64_t startDays = FloorDiv(start, kSecondsPerDay);
  const int64_t secondOfDay = start - startDays * kSecondsPerDay;
  const CivilDate date = CivilFromDays(startDays);
  int64_t year = date.year;
  int month = date.month;
  int day = date.day;
  int hour = static_cast<int>(secondOfDay / 3600);
  int minute = static_cast<int>(secondOfDay % 3600 / 60);
  const int64_t firstYear = std::max(year - kSearchYears, CivilFromDays(FloorDiv(lowerUtc + 1, kSecondsPerDay)).year);

  for (;;) {
    if (year < firstYear) return std::nullopt;
    if (!(months_ & (uint64_t{1} << month))) {
      // In January this asks from month 0, whose bit is clear, so the answer is -1 and the year
      // goes down.
      const int previousMonth = PrevBit(months_, month - 1);
      if (previousMonth < 0) {
        --year;
        month = PrevBit(months_, 12);
      } else {
        month = previousMonth;
      }
      // Correct for shorter months too, since MatchingDays sets no bit past the month's length and
      // PrevBit steps down to a real day.
      day = 31;
      hour = 23;
      minute = 59;
      continue;
    }
    const int previousDay = PrevBit(MatchingDays(year, month), day);
    if (previousDay < 0) {
      if (--month < 1) {
        month = 12;
        --year;
      }
      day = 31;
      hour = 23;
      minute = 59;
      continue;
    }
    if (previousDay != day) {
      day = previousDay;
      hour = 23;
      minute = 59;
    }
    const int previousHour = PrevBit(hours_, hour);
    if (previousHour < 0) {
      // Day 0 has no bit either, so the next pass moves to the previous month.
      --day;
      hour = 23;
      minute = 59;
      continue;
    }
    if (previousHour != hour) {
      hour = previousHour;
      minute = 59;
    }
    const int previousMinute = PrevBit(minutes_, minute);
    if (previousMinute < 0) {
      // The hour can become -1, for which PrevBit returns -1, and the next pass goes to the
      // previous day.
      --hour;
      minute = 59;
      continue;
    }
    const int64_t found = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 + previousMinute * 60;
    if (found <= lowerUtc) return std::nullopt;
    return found;
  }
}

// A match at fromUtc itself does not count. The result is empty when nothing can match, as with "0
// 0 30 2 *".
std::optional<int64_t> CronExpression::GetNextOccurrence(int64_t fromUtc) const {
  return FindFirstAfter(fromUtc, kCalendarEndUtc);
}

std::optional<int64_t> CronExpression::GetPreviousOccurrence(int64_t beforeUtc, int64_t afterUtc) const {
  return FindLastBefore(beforeUtc, afterUtc);
}

// Both ends are excluded. Each result becomes the next lower bound, so the times strictly increase
// and the loop ends. There is no cap on the count: an expression that fires each minute gives
// 1,439 entries between two midnights.
std::vector<int64_t> CronExpression::GetOccurrences(int64_t fromUtc, int64_t toUtc) const {
  std::vector<int64_t> occurrences;
  for (auto next = FindFirstAfter(fromUtc, toUtc); next; next = FindFirstAfter(*next, toUtc)) {
    occurrences.push_back(*next);
  }
  return occurrences;
}

// Finds the same times as GetOccurrences, latest first. It takes its bounds in the same order as
// that method and swaps them for FindLastBefore.
std::vector<int64_t> CronExpression::GetOccurrencesDescending(int64_t fromUtc, int64_t toUtc) const {
  std::vector<int64_t> occurrences;
  for (auto previous = FindLastBefore(toUtc, fromUtc); previous; previous = FindLastBefore(*previous, fromUtc)) {
    occurrences.push_back(*previous);
  }
  return occurrences;
}

// ---- Calendar ----

bool IsLeapYear(int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int64_t year, int month) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Tested before the table is indexed; a month that does not exist has no days.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kLengths[month - 1];
}

// Counts in 400-year eras of years starting 1 March, so the leap day falls at the end of a year.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  // January and February count as the last months of the year before.
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;                                               // [0, 399]
  // The product gives the days before a month, counted from March: April is month 1 and gives 155
  // / 5 = 31, May gives 308 / 5 = 61.
  const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;   // [0, 146096]
  // The constant makes 1970-01-01 day 0. That date is in March-based year 1969, era 4, day 135080
  // of the era, and 4 * 146097 + 135080 = 719468.
  return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = FloorDiv(days, 146097);
  const int64_t dayOfEra = days - era * 146097;                                                         // [0, 146096]
  // Takes out the leap days so that dividing by 365 gives whole years. On the era's last day,
  // 146096 - 100 + 4 - 1 = 145999, which gives 399; without the last term it would give 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);             // [0, 365]
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;                                             // [0, 11]
  CivilDate date;
  date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = yearOfEra + era * 400 + (date.month <= 2);
  return date;
}

// Sunday is 0, as in the cron field. Adding 7 after the first remainder keeps days before 1970
// positive: -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
int WeekdayFromDays(int64_t days) {
  // 1970-01-01 was a Thursday.
  return static_cast<int>((days % 7 + 7 + 4) % 7);
}

// Moves the date by whole calendar years and keeps the time of day. A negative count goes back; a
// result outside years 1 to 9999 throws.
int64_t AddCalendarYears(int64_t utcSeconds, int years) {
  const int64_t days = FloorDiv(utcSeconds, kSecondsPerDay);
  // The second remainder makes the result non-negative before 1970: for -1 it is 86399, the last
  // second of the day found above.
  const int64_t secondOfDay = (utcSeconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
  const CivilDate date = CivilFromDays(days);
  const int64_t year = date.year + years;
  if (year < kFirstCalendarYear || year > kLastCalendarYear) {
    throw ArgumentOutOfRangeException("years", std::to_string(years),
                                      "The added or subtracted value results in an un-representable date.");
  }
  // 29 February becomes the 28th when the target year is not a leap year: 2024-02-29 plus one year
  // is 2025-02-28.
  const int day = std::min(date.day, DaysInMonth(year, date.month));
  return DaysFromCivil(year, date.month, day) * kSecondsPerDay + secondOfDay;
}

}  // namespace Engine
