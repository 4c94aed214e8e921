/*
 * Writes a DateTime as text by one of two routes chosen in AppendDate. One-letter culture styles
 * go to ICU formatters, while fixed one-letter forms are swapped for a custom pattern and join
 * longer formats in FormatCustom, a left-to-right scan that takes its names and separators from
 * the Culture. Text is appended as the scan proceeds, so a FormatException can leave part of the
 * result in the caller's string. No state is kept between calls.
 */
#include "engine/text/DateFormat.h"

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {

[[noreturn]] void Fail(std::string_view format, const char* reason) {
  throw FormatException("Format '" + std::string(format) + "' is not a valid date format: " + reason + ".");
}

using Data = Culture;

[[noreturn]] void FailFormat() { throw FormatException(); }

// `at` must be inside `format`; the result is then at least 1. For "yyyy-MM" at 0 it is 4.
std::size_t RepeatCount(std::string_view format, std::size_t at) {
  std::size_t end = at + 1;
  while (end < format.size() && format[end] == format[at]) ++end;
  return end - at;
}

// `value` in decimal with at least `width` digits.
void AppendDigits(std::string& out, int64_t value, std::size_t width) {
  // The longest int64_t takes 20 characters with its sign, plus the terminating zero.
  char digits[24];
  const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
  // The width is a minimum and never cuts digits: 5 at width 2 gives "05", 2024 at width 3 stays
  // "2024".
  if (length > 0 && static_cast<std::size_t>(length) < width) out.append(width - static_cast<std::size_t>(length), '0');
  out.append(digits, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// Whether a month name at [at, at + length) stands next to a day number ("d" or "dd"), which calls for
// the genitive form: the nearest run of 'd' before it and, failing that, after it.
bool UsesGenitiveForm(std::string_view format, std::size_t at, std::size_t length) {
  std::size_t i = at;
  while (i > 0 && format[i - 1] != 'd') --i;
  if (i > 0) {
    std::size_t run = 0;
    while (i > 0 && format[i - 1] == 'd') {
      ++run;
      --i;
    }
    // A run of three or more is a day name, not a number, so the search goes on behind the month.
    // In "dddd, MMMM d" the run before has 4 letters and the one after has 1, which makes it
    // genitive.
    if (run <= 2) return true;
  }
  std::size_t j = at + length;
  while (j < format.size() && format[j] != 'd') ++j;
  if (j < format.size()) {
    std::size_t run = 0;
    while (j < format.size() && format[j] == 'd') {
      ++run;
      ++j;
    }
    if (run <= 2) return true;
  }
  return false;
}

// A quoted literal starting at `at` (the quote); backslash escapes the next byte. Returns the bytes used.
std::size_t AppendQuoted(std::string_view format, std::size_t at, std::string& out) {
  // The opening character decides what closes the literal, so the other kind of quote can stand
  // inside it unescaped.
  const char quote = format[at];
  std::size_t i = at + 1;
  while (i < format.size()) {
    const char c = format[i++];
    // The count covers both quotes, though neither is written: 'T' uses 3 bytes and appends one.
    if (c == quote) return i - at;
    if (c == '\\') {
      if (i >= format.size()) FailFormat();
      out += format[i++];
    } else {
      out += c;
    }
  }
  throw FormatException(std::string("Cannot find a matching quote character for the character '") + quote + "'.");
}

// `digitsMode` is the length of the z run, capped at 3 by the caller: 1 writes bare hours, 2 pads
// them, 3 adds minutes. An offset of -12600 in mode 3 gives "-03:30".
void AppendOffset(std::string& out, int64_t offsetSeconds, std::size_t digitsMode) {
  // The magnitude in unsigned arithmetic: any offset a clock source reports is accepted.
  const bool negative = offsetSeconds < 0;
  // Negating the smallest int64_t as a signed value would overflow; unsigned subtraction from 0
  // gives its magnitude.
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(offsetSeconds) : static_cast<uint64_t>(offsetSeconds);
  // Hours wrap at 24 to stay within two digits, so 25 hours show as 01.
  const auto hours = static_cast<int64_t>((magnitude / 3600) % 24);
  const auto minutes = static_cast<int64_t>((magnitude / 60) % 60);
  out += negative ? '-' : '+';
  if (digitsMode == 1) {
    AppendDigits(out, hours, 1);
  } else {
    AppendDigits(out, hours, 2);
    if (digitsMode >= 3) {
      out += ':';
      AppendDigits(out, minutes, 2);
    }
  }
}

void AppendFirstCodePoint(std::string& out, const std::string& text) {
  if (text.empty()) return;
  int32_t end = 0;
  // A UTF-8 code point has at most 4 bytes, so four are enough to look at. Taking the whole code
  // point rather than one byte keeps designators outside ASCII valid: "午後" gives "午".
  U8_FWD_1(reinterpret_cast<const uint8_t*>(text.data()), end, static_cast<int32_t>(std::min<std::size_t>(text.size(), 4)));
  out.append(text, 0, static_cast<std::size_t>(end));
}

void FormatCustom(DateTime value, std::string_view format, const Data& data, int64_t offsetSeconds,
                  std::string& out) {
  const int year = value.Year();
  const int month = value.Month();
  const int day = value.Day();
  const int hour = value.Hour();
  // The loop has no step of its own: each case sets `length` to the pattern bytes it used, and the
  // end of the body advances by that much.
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    std::size_t length = 1;
    switch (c) {
      case 'g':
        length = RepeatCount(format, i);
        out += data.EraName();
        break;
      case 'h':
        length = RepeatCount(format, i);
        // Hours 0 and 12 both show as 12, and 15 shows as 3. Runs longer than two letters act like
        // two.
        AppendDigits(out, hour % 12 == 0 ? 12 : hour % 12, std::min<std::size_t>(length, 2));
        break;
      case 'H':
        length = RepeatCount(format, i);
        AppendDigits(out, hour, std::min<std::size_t>(length, 2));
        break;
      case 'm':
        length = RepeatCount(format, i);
        AppendDigits(out, value.Minute(), std::min<std::size_t>(length, 2));
        break;
      case 's':
        length = RepeatCount(format, i);
        AppendDigits(out, value.Second(), std::min<std::size_t>(length, 2));
        break;
      case 'f':
      case 'F': {
        length = RepeatCount(format, i);
        // The fraction below is held in seven digits, so a longer run has nothing to draw on.
        if (length > 7) FailFormat();
        int64_t fraction = value.Microsecond() * 10;  // in ten-millionths of a second
        // Cuts the fraction to the requested digits without rounding: 123456 microseconds become
        // 1234560, and "fff" divides four times to reach 123.
        for (std::size_t k = length; k < 7; ++k) fraction /= 10;
        if (c == 'f') {
          // The width restores leading zeros: 5000 microseconds under "fff" leave 5 and print
          // "005".
          AppendDigits(out, fraction, length);
          break;
        }
        std::size_t digits = length;
        // Each trailing zero removed also lowers the width, so leading zeros survive: 50000
        // microseconds under "FFF" leave 50, then 5 with two digits, printed "05". A zero fraction
        // stops when no digits are left.
        while (digits > 0 && fraction % 10 == 0) {
          fraction /= 10;
          --digits;
        }
        if (digits > 0) {
          AppendDigits(out, fraction, digits);
        } else if (!out.empty() && out.back() == '.') {
          // The point was written before F was reached, so it is taken back: second 7 without a
          // fraction under "ss.FFF" gives "07".
          out.pop_back();
        }
        break;
      }
      case 't': {
        length = RepeatCount(format, i);
        const std::string& designator = hour < 12 ? data.AMDesignator() : data.PMDesignator();
        if (length == 1) {
          AppendFirstCodePoint(out, designator);
        } else {
          out += designator;
        }
        break;
      }
      case 'd':
        length = RepeatCount(format, i);
        if (length <= 2) {
          AppendDigits(out, day, length);
        } else {
          // Used directly as an index into arrays that begin with Sunday, so DayOfWeek must number
          // Sunday as 0.
          const auto weekday = static_cast<std::size_t>(value.DayOfWeek());
          out += length == 3 ? data.AbbreviatedDayNames()[weekday] : data.DayNames()[weekday];
        }
        break;
      case 'M':
        length = RepeatCount(format, i);
        if (length <= 2) {
          AppendDigits(out, month, length);
        } else {
          const bool genitive = UsesGenitiveForm(format, i, length);
          const auto index = static_cast<std::size_t>(month - 1);
          if (length == 3) {
            out += genitive ? data.AbbreviatedMonthGenitiveNames()[index] : data.AbbreviatedMonthNames()[index];
          } else {
            out += genitive ? data.MonthGenitiveNames()[index] : data.MonthNames()[index];
          }
        }
        break;
      case 'y':
        length = RepeatCount(format, i);
        if (length <= 2) {
          // For 2005, "y" gives "5" and "yy" gives "05". The longer runs below keep the full year
          // and pad it, so "yyyyy" gives "02005".
          AppendDigits(out, year % 100, length);
        } else {
          AppendDigits(out, year, length);
        }
        break;
      case 'z':
        length = RepeatCount(format, i);
        AppendOffset(out, value.Kind() == DateTimeKind::Utc ? 0 : offsetSeconds, std::min<std::size_t>(length, 3));
        break;
      case 'K':
        // Runs of K are not merged; each K is written separately. An unspecified kind matches
        // neither branch and writes nothing.
        if (value.Kind() == DateTimeKind::Utc) {
          out += 'Z';
        } else if (value.Kind() == DateTimeKind::Local) {
          AppendOffset(out, offsetSeconds, 3);
        }
        break;
      case ':':
        out += data.TimeSeparator();
        break;
      case '/':
        out += data.DateSeparator();
        break;
      case '\'':
      case '"':
        length = AppendQuoted(format, i, out);
        break;
      case '%':
        // One specifier standing alone ("%d" is the day, where "d" alone would be a standard format).
        if (i + 1 >= format.size() || format[i + 1] == '%') FailFormat();
        // The view holds a single character, so "%MMM" takes one M here and leaves "MM" as a run
        // of its own. With "%%" refused above, the recursion goes one level deep. A quote or
        // backslash after "%" throws inside it, having nothing behind it.
        FormatCustom(value, format.substr(i + 1, 1), data, offsetSeconds, out);
        length = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) FailFormat();
        out += format[i + 1];
        length = 2;
        break;
      default:
        // Bytes of multi-byte UTF-8 characters are 0x80 or above and match no case, so they pass
        // through one at a time and the character stays whole.
        out += c;
        break;
    }
    // `length` is at least 1 in each case, which guarantees that the loop ends.
    i += length;
  }
}


void AppendIcuStyle(std::string& out, DateTime value, char letter, const Culture& culture) {
  using Style = icu::DateFormat::EStyle;
  // kNone leaves that half out, so 'd' writes no time and 't' no date.
  Style date = icu::DateFormat::kNone;
  Style time = icu::DateFormat::kNone;
  switch (letter) {
    case 'd': date = icu::DateFormat::kShort; break;
    case 'D': date = icu::DateFormat::kFull; break;
    case 't': time = icu::DateFormat::kShort; break;
    case 'T': time = icu::DateFormat::kMedium; break;
    case 'g': date = icu::DateFormat::kShort; time = icu::DateFormat::kShort; break;
    default: date = icu::DateFormat::kShort; time = icu::DateFormat::kMedium; break;
  }
  icu::Locale locale(culture.LocaleId().c_str());
  UErrorCode status = U_ZERO_ERROR;
  locale.setKeywordValue("calendar", "gregorian", status);
  std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(date, time, locale));
  if (!format) throw FormatException("No date format for culture '" + culture.Name() + "'.");
  // The formatter takes ownership of the zone. A zero-offset zone keeps ICU from shifting the
  // value by the device's time zone.
  format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/GMT"));
  icu::UnicodeString text;
  // UDate counts milliseconds as a double, so 1500 microseconds become 1.5.
  format->format(static_cast<UDate>(value.UnixMicroseconds()) / 1000.0, text);
  text.toUTF8String(out);
}

// The culture's month-and-day pattern ("MMMM d" for en-US, "d. MMMM" for de-DE), from its full-month
// skeleton.
void AppendMonthDay(std::string& out, DateTime value, const Culture& culture) {
  icu::Locale locale(culture.LocaleId().c_str());
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
  icu::UnicodeString pattern;
  // The skeleton names the wanted fields; the generator picks their order and punctuation for the
  // locale.
  if (U_SUCCESS(status) && generator) pattern = generator->getBestPattern(icu::UnicodeString("MMMMd"), status);
  // A missing generator leaves `pattern` empty, so this one test covers that case as well as a
  // failed lookup.
  if (U_FAILURE(status) || pattern.isEmpty()) throw FormatException("No month-day pattern for culture '" + culture.Name() + "'.");
  icu::SimpleDateFormat format(pattern, locale, status);
  if (U_FAILURE(status)) throw FormatException("No month-day pattern for culture '" + culture.Name() + "'.");
  format.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/GMT"));
  icu::UnicodeString text;
  format.format(static_cast<UDate>(value.UnixMicroseconds()) / 1000.0, text);
  text.toUTF8String(out);
}

}  // namespace

void AppendDate(std::string& out, DateTime value, std::string_view format, const Culture& culture,
                int64_t utcOffsetSeconds) {
  // Done before the length test, so an empty format takes the same path as "G".
  if (format.empty()) format = "G";
  if (format.size() == 1) {
    switch (format[0]) {
      case 'd': case 'D': case 't': case 'T': case 'g': case 'G':
        AppendIcuStyle(out, value, format[0], culture);
        return;
      case 'M': case 'm':
        AppendMonthDay(out, value, culture);
        return;
      // Literals have static storage, so the view stays valid after the switch. The quotes around
      // ':' matter: unquoted, it would become the culture's time separator and the form would no
      // longer be fixed.
      case 's': format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; break;
      case 'u': format = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; break;
      case 'o': case 'O': format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff"; break;
      // A lone custom specifier lands here as well: "H" throws, while "%H" has two characters and
      // reaches FormatCustom.
      default: Fail(format, "a single character is no standard format");
    }
  }
  FormatCustom(value, format, culture, utcOffsetSeconds, out);
}

// Collects into its own string, so on an exception the partial text is discarded.
std::string FormatDate(DateTime value, std::string_view format, const Culture& culture, int64_t utcOffsetSeconds) {
  std::string out;
  AppendDate(out, value, format, culture, utcOffsetSeconds);
  return out;
}



std::string ShortDatePattern(const Culture& culture) {
  icu::Locale locale(culture.LocaleId().c_str());
  std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get());
  // Also taken when ICU returns no formatter, since the cast of null is null.
  if (!simple) return "M/d/yyyy";
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  std::string text;
  pattern.toUTF8String(text);
  // Widen a year of fewer than four letters outside quotes to "yyyy".
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '\'') {
      quoted = !quoted;
      // Quotes are copied along because the result is still a pattern; without them, literal
      // letters would be read as specifiers.
      out += text[i++];
      continue;
    }
    if (!quoted && text[i] == 'y') {
      std::size_t run = 0;
      while (i + run < text.size() && text[i + run] == 'y') ++run;
      // Runs of one to three letters become four and longer ones keep their length: "M/d/yy" turns
      // into "M/d/yyyy".
      out.append(run < 4 ? 4 : run, 'y');
      i += run;
      continue;
    }
    out += text[i++];
  }
  return out;
}

}  // namespace Engine
