#include "framework/core/text/CultureInfo.h"

#include <unicode/dcfmtsym.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/base/Exceptions.h"

namespace Orvex::Core {

struct CultureInfo::Data {
  std::string name;
  bool invariant = false;
  bool turkicCasing = false;
  std::string negativeSign = "-";
  std::string positiveSign = "+";

  std::array<std::string, 12> monthNames;
  std::array<std::string, 12> monthGenitiveNames;
  std::array<std::string, 12> abbreviatedMonthNames;
  std::array<std::string, 12> abbreviatedMonthGenitiveNames;
  std::array<std::string, 7> dayNames;  // Sunday first
  std::array<std::string, 7> abbreviatedDayNames;
  std::string amDesignator = "AM";
  std::string pmDesignator = "PM";
  std::string eraName;
  std::string dateSeparator = "/";
  std::string timeSeparator = ":";
};

namespace {

constexpr std::size_t kMaxCultureNameLength = 256;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

template <std::size_t N>
void CopyNames(std::array<std::string, N>& target, const icu::UnicodeString* names, int32_t count, int32_t first) {
  for (std::size_t i = 0; i < N; ++i) {
    const int32_t at = first + static_cast<int32_t>(i);
    if (names && at < count) target[i] = Utf8(names[at]);
  }
}

std::shared_ptr<const CultureInfo::Data> MakeInvariant() {
  auto data = std::make_shared<CultureInfo::Data>();
  data->invariant = true;
  data->monthNames = {"January", "February", "March",     "April",   "May",      "June",
                      "July",    "August",   "September", "October", "November", "December"};
  data->monthGenitiveNames = data->monthNames;
  data->abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  data->abbreviatedMonthGenitiveNames = data->abbreviatedMonthNames;
  data->dayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  data->abbreviatedDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  data->eraName = "A.D.";
  return data;
}

// The literal text between the first two fields of an ICU pattern whose letters are in `fields`
// ("M/d/yy" -> "/", "H.mm.ss" -> "."), the way the platform derives its separators; "" when the pattern
// has fewer than two such fields.
std::string SeparatorOf(const icu::UnicodeString& pattern, std::u16string_view fields) {
  const int32_t length = pattern.length();
  const auto isField = [&](char16_t c) { return fields.find(c) != std::u16string_view::npos; };
  bool quoted = false;
  int32_t at = 0;
  for (; at < length; ++at) {
    const char16_t c = pattern[at];
    if (c == u'\'') {
      quoted = !quoted;
    } else if (!quoted && isField(c)) {
      break;
    }
  }
  if (at == length) return {};
  const char16_t field = pattern[at];
  while (at < length && pattern[at] == field) ++at;
  icu::UnicodeString separator;
  for (; at < length; ++at) {
    const char16_t c = pattern[at];
    if (c == u'\'') {
      if (at + 1 < length && pattern[at + 1] == u'\'') {
        separator.append(c);
        ++at;
      } else {
        quoted = !quoted;
      }
      continue;
    }
    if (!quoted && isField(c)) return Utf8(separator);
    separator.append(c);
  }
  return {};
}

std::string PatternSeparator(icu::DateFormat* format, std::u16string_view fields, const char* fallback) {
  auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format);
  if (!simple) return fallback;
  icu::UnicodeString pattern;
  simple->toPattern(pattern);
  return SeparatorOf(pattern, fields);
}

std::shared_ptr<const CultureInfo::Data> Load(std::string_view name) {
  if (name.empty()) return MakeInvariant();
  const auto notSupported = [&] {
    return Engine::ArgumentException("Culture is not supported. '" + std::string(name) + "' is an invalid culture identifier.",
                                     "name");
  };
  if (name.size() > kMaxCultureNameLength) throw notSupported();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
  if (U_FAILURE(status) || locale.isBogus() || locale.getLanguage()[0] == '\0') throw notSupported();

  auto data = std::make_shared<CultureInfo::Data>();
  data->name = locale.toLanguageTag<std::string>(status);
  if (U_FAILURE(status)) throw notSupported();
  const std::string_view language = locale.getLanguage();
  data->turkicCasing = language == "tr" || language == "az";
  // The client formats in the Gregorian calendar whatever the culture's default calendar.
  locale.setKeywordValue("calendar", "gregorian", status);
  if (U_FAILURE(status)) throw notSupported();

  icu::DateFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) throw notSupported();
  using Symbols = icu::DateFormatSymbols;
  int32_t count = 0;
  const icu::UnicodeString* names = symbols.getMonths(count, Symbols::STANDALONE, Symbols::WIDE);
  CopyNames(data->monthNames, names, count, 0);
  names = symbols.getMonths(count, Symbols::FORMAT, Symbols::WIDE);
  CopyNames(data->monthGenitiveNames, names, count, 0);
  names = symbols.getMonths(count, Symbols::STANDALONE, Symbols::ABBREVIATED);
  CopyNames(data->abbreviatedMonthNames, names, count, 0);
  names = symbols.getMonths(count, Symbols::FORMAT, Symbols::ABBREVIATED);
  CopyNames(data->abbreviatedMonthGenitiveNames, names, count, 0);
  // ICU's weekday arrays start at index 1 (Sunday).
  names = symbols.getWeekdays(count, Symbols::STANDALONE, Symbols::WIDE);
  CopyNames(data->dayNames, names, count, 1);
  names = symbols.getWeekdays(count, Symbols::STANDALONE, Symbols::ABBREVIATED);
  CopyNames(data->abbreviatedDayNames, names, count, 1);
  names = symbols.getAmPmStrings(count);
  if (count >= 2) {
    data->amDesignator = Utf8(names[0]);
    data->pmDesignator = Utf8(names[1]);
  }
  names = symbols.getEras(count);
  if (count >= 2) data->eraName = Utf8(names[1]);

  std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
  data->dateSeparator = PatternSeparator(shortDate.get(), u"dyMLu", "/");
  std::unique_ptr<icu::DateFormat> mediumTime(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
  data->timeSeparator = PatternSeparator(mediumTime.get(), u"HhKkms", ":");

  UErrorCode numberStatus = U_ZERO_ERROR;
  icu::DecimalFormatSymbols numbers(locale, numberStatus);
  if (U_SUCCESS(numberStatus)) {
    data->negativeSign = Utf8(numbers.getConstSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    data->positiveSign = Utf8(numbers.getConstSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol));
  }
  return data;
}

struct CurrentState {
  std::mutex lock;
  CultureInfo current{"en-US"};
};

CurrentState& Current() {
  static CurrentState state;
  return state;
}

// ---- custom format ----

using Data = CultureInfo::Data;

[[noreturn]] void FailFormat() { throw Engine::FormatException(); }

std::size_t RepeatCount(std::string_view format, std::size_t at) {
  std::size_t end = at + 1;
  while (end < format.size() && format[end] == format[at]) ++end;
  return end - at;
}

// `value` in decimal with at least `width` digits.
void AppendDigits(std::string& out, int64_t value, std::size_t width) {
  char digits[24];
  const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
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
  const char quote = format[at];
  std::size_t i = at + 1;
  while (i < format.size()) {
    const char c = format[i++];
    if (c == quote) return i - at;
    if (c == '\\') {
      if (i >= format.size()) FailFormat();
      out += format[i++];
    } else {
      out += c;
    }
  }
  throw Engine::FormatException(std::string("Cannot find a matching quote character for the character '") + quote + "'.");
}

void AppendOffset(std::string& out, int64_t offsetSeconds, std::size_t digitsMode) {
  // The magnitude in unsigned arithmetic: any offset a clock source reports is accepted.
  const bool negative = offsetSeconds < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(offsetSeconds) : static_cast<uint64_t>(offsetSeconds);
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
  U8_FWD_1(reinterpret_cast<const uint8_t*>(text.data()), end, static_cast<int32_t>(std::min<std::size_t>(text.size(), 4)));
  out.append(text, 0, static_cast<std::size_t>(end));
}

void FormatCustom(Engine::DateTime value, std::string_view format, const Data& data, int64_t offsetSeconds,
                  std::string& out) {
  const int year = value.Year();
  const int month = value.Month();
  const int day = value.Day();
  const int hour = value.Hour();
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    std::size_t length = 1;
    switch (c) {
      case 'g':
        length = RepeatCount(format, i);
        out += data.eraName;
        break;
      case 'h':
        length = RepeatCount(format, i);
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
        if (length > 7) FailFormat();
        int64_t fraction = value.Microsecond() * 10;  // in ten-millionths of a second
        for (std::size_t k = length; k < 7; ++k) fraction /= 10;
        if (c == 'f') {
          AppendDigits(out, fraction, length);
          break;
        }
        std::size_t digits = length;
        while (digits > 0 && fraction % 10 == 0) {
          fraction /= 10;
          --digits;
        }
        if (digits > 0) {
          AppendDigits(out, fraction, digits);
        } else if (!out.empty() && out.back() == '.') {
          out.pop_back();
        }
        break;
      }
      case 't': {
        length = RepeatCount(format, i);
        const std::string& designator = hour < 12 ? data.amDesignator : data.pmDesignator;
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
          const auto weekday = static_cast<std::size_t>(value.DayOfWeek());
          out += length == 3 ? data.abbreviatedDayNames[weekday] : data.dayNames[weekday];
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
            out += genitive ? data.abbreviatedMonthGenitiveNames[index] : data.abbreviatedMonthNames[index];
          } else {
            out += genitive ? data.monthGenitiveNames[index] : data.monthNames[index];
          }
        }
        break;
      case 'y':
        length = RepeatCount(format, i);
        if (length <= 2) {
          AppendDigits(out, year % 100, length);
        } else {
          AppendDigits(out, year, length);
        }
        break;
      case 'z':
        length = RepeatCount(format, i);
        AppendOffset(out, value.Kind() == Engine::DateTimeKind::Utc ? 0 : offsetSeconds, std::min<std::size_t>(length, 3));
        break;
      case 'K':
        if (value.Kind() == Engine::DateTimeKind::Utc) {
          out += 'Z';
        } else if (value.Kind() == Engine::DateTimeKind::Local) {
          AppendOffset(out, offsetSeconds, 3);
        }
        break;
      case ':':
        out += data.timeSeparator;
        break;
      case '/':
        out += data.dateSeparator;
        break;
      case '\'':
      case '"':
        length = AppendQuoted(format, i, out);
        break;
      case '%':
        // One specifier standing alone ("%d" is the day, where "d" alone would be a standard format).
        if (i + 1 >= format.size() || format[i + 1] == '%') FailFormat();
        FormatCustom(value, format.substr(i + 1, 1), data, offsetSeconds, out);
        length = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) FailFormat();
        out += format[i + 1];
        length = 2;
        break;
      default:
        out += c;
        break;
    }
    i += length;
  }
}

}  // namespace

CultureInfo::CultureInfo(std::string_view name) : data_(Load(name)) {}

const CultureInfo& CultureInfo::InvariantCulture() {
  static const CultureInfo invariant(MakeInvariant());
  return invariant;
}

CultureInfo CultureInfo::CurrentCulture() {
  auto& state = Current();
  std::lock_guard guard(state.lock);
  return state.current;
}

void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
  auto& state = Current();
  std::lock_guard guard(state.lock);
  state.current = culture;
}

const std::string& CultureInfo::Name() const noexcept { return data_->name; }
bool CultureInfo::IsInvariant() const noexcept { return data_->invariant; }
bool CultureInfo::UsesTurkicCasing() const noexcept { return data_->turkicCasing; }
const std::string& CultureInfo::NegativeSign() const noexcept { return data_->negativeSign; }
const std::string& CultureInfo::PositiveSign() const noexcept { return data_->positiveSign; }

ScopedCurrentCulture::ScopedCurrentCulture(const CultureInfo& culture) : previous_(CultureInfo::CurrentCulture()) {
  CultureInfo::SetCurrentCulture(culture);
}

ScopedCurrentCulture::~ScopedCurrentCulture() { CultureInfo::SetCurrentCulture(previous_); }

std::string FormatDateTime(Engine::DateTime value, std::string_view format, const CultureInfo& culture,
                           int64_t utcOffsetSeconds) {
  // One letter is one of the platform's standard formats, which the client does not use.
  if (format.size() <= 1) FailFormat();
  std::string out;
  FormatCustom(value, format, *culture.data_, utcOffsetSeconds, out);
  return out;
}

}  // namespace Orvex::Core
