#include "engine/text/DateFormat.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cstdio>
#include <memory>

#include "engine/base/Exceptions.h"

namespace Engine {

namespace {

[[noreturn]] void Fail(std::string_view format, const char* reason) {
  throw FormatException("Format '" + std::string(format) + "' is not a valid date format: " + reason + ".");
}

void AppendPadded(std::string& out, int64_t value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() < width) out.append(width - digits.size(), '0');
  out += digits;
}

std::size_t Repeat(std::string_view format, std::size_t at) {
  std::size_t end = at + 1;
  while (end < format.size() && format[end] == format[at]) ++end;
  return end - at;
}

// Whether a day-of-month field (d or dd, not ddd) appears outside quotes: month names then take the
// form used beside a day number.
bool HasDayNumber(std::string_view format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      const std::size_t end = format.find(c, i + 1);
      if (end == std::string_view::npos) return false;
      i = end;
    } else if (c == 'd') {
      const std::size_t n = Repeat(format, i);
      if (n <= 2) return true;
      i += n - 1;
    }
  }
  return false;
}

void AppendIcuStyle(std::string& out, DateTime value, char letter, const Culture& culture) {
  using Style = icu::DateFormat::EStyle;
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
  format->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/GMT"));
  icu::UnicodeString text;
  format->format(static_cast<UDate>(value.UnixMicroseconds()) / 1000.0, text);
  text.toUTF8String(out);
}

}  // namespace

void AppendDate(std::string& out, DateTime value, std::string_view format, const Culture& culture) {
  if (format.empty()) format = "G";
  if (format.size() == 1) {
    switch (format[0]) {
      case 'd': case 'D': case 't': case 'T': case 'g': case 'G':
        AppendIcuStyle(out, value, format[0], culture);
        return;
      case 's': format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; break;
      case 'u': format = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; break;
      case 'o': case 'O': format = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff"; break;
      default: Fail(format, "a single character is no standard format");
    }
  }
  const bool genitive = HasDayNumber(format);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    const std::size_t n = Repeat(format, i);
    switch (c) {
      case 'd':
        if (n <= 2) AppendPadded(out, value.Day(), n);
        else if (n == 3) out += culture.AbbreviatedDayNames()[static_cast<std::size_t>(value.DayOfWeek())];
        else out += culture.DayNames()[static_cast<std::size_t>(value.DayOfWeek())];
        i += n - 1;
        break;
      case 'M': {
        const auto month = static_cast<std::size_t>(value.Month() - 1);
        if (n <= 2) AppendPadded(out, value.Month(), n);
        else if (n == 3) out += (genitive ? culture.AbbreviatedMonthGenitiveNames() : culture.AbbreviatedMonthNames())[month];
        else out += (genitive ? culture.MonthGenitiveNames() : culture.MonthNames())[month];
        i += n - 1;
        break;
      }
      case 'y':
        if (n <= 2) AppendPadded(out, value.Year() % 100, n);
        else AppendPadded(out, value.Year(), n);
        i += n - 1;
        break;
      case 'h': {
        const int hour = value.Hour() % 12;
        AppendPadded(out, hour == 0 ? 12 : hour, n >= 2 ? 2 : 1);
        i += n - 1;
        break;
      }
      case 'H':
        AppendPadded(out, value.Hour(), n >= 2 ? 2 : 1);
        i += n - 1;
        break;
      case 'm':
        AppendPadded(out, value.Minute(), n >= 2 ? 2 : 1);
        i += n - 1;
        break;
      case 's':
        AppendPadded(out, value.Second(), n >= 2 ? 2 : 1);
        i += n - 1;
        break;
      case 'f':
      case 'F': {
        if (n > 7) Fail(format, "more than seven fraction digits");
        std::string digits = std::to_string(value.Microsecond());
        digits.insert(0, 6 - digits.size(), '0');
        digits += '0';
        digits.resize(n);
        if (c == 'F')
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out += digits;
        i += n - 1;
        break;
      }
      case 't': {
        const std::string& designator = value.Hour() < 12 ? culture.AMDesignator() : culture.PMDesignator();
        if (n == 1) {
          // The first character, whole (a designator may start with a multi-byte character).
          std::size_t length = designator.empty() ? 0 : 1;
          while (length < designator.size() && (static_cast<unsigned char>(designator[length]) & 0xC0) == 0x80) ++length;
          out += designator.substr(0, length);
        } else {
          out += designator;
        }
        i += n - 1;
        break;
      }
      case 'z':
      case 'K':
      case 'g':
        // Time zones and eras are not written by this layer; say so rather than copy the letter.
        Fail(format, "'z', 'K' and 'g' are not supported");
      case '/': out += culture.DateSeparator(); break;
      case ':': out += culture.TimeSeparator(); break;
      case '\\':
        if (i + 1 >= format.size()) Fail(format, "it ends with an escape");
        out += format[++i];
        break;
      case '\'':
      case '"': {
        const std::size_t end = format.find(c, i + 1);
        if (end == std::string_view::npos) Fail(format, "a quote is not closed");
        out.append(format.substr(i + 1, end - i - 1));
        i = end;
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') Fail(format, "'%' is not followed by a specifier");
        break;
      default: out += c;
    }
  }
}

std::string FormatDate(DateTime value, std::string_view format, const Culture& culture) {
  std::string out;
  AppendDate(out, value, format, culture);
  return out;
}

}  // namespace Engine
