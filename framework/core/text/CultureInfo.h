#pragma once
// Cultures and the custom date and time format layer.
//
// A CultureInfo is the framework's name for an Engine::Culture (engine/text/Culture.h), which holds
// the data: month and day names, the AM/PM designators and the era, the date and time separators,
// the number signs and whether "i" upper-cases to "İ" (Turkish, Azerbaijani), from ICU (CLDR) in the
// Gregorian calendar; the invariant culture has English data, as the platform's invariant culture
// does.
//
//   const CultureInfo french("fr-FR");
//   FormatDateTime(moment, "d MMMM yyyy", french);          // "5 mars 2024"
//   FormatDateTime(moment, "dddd, HH:mm", CultureInfo::InvariantCulture());   // "Tuesday, 14:30"
//
// There is one current culture, the engine's (Engine::Culture::Current(), en-US unless set):
// CurrentCulture, SetCurrentCulture and ScopedCurrentCulture read and set that one, so the engine's
// and the framework's formatting always agree. A CultureInfo is immutable and cheap to copy; it and
// the current culture may be used from any thread.
//
// FormatDateTime writes the platform's custom date and time patterns through the engine's date
// formatter (Engine::FormatDate), refusing the one-letter standard formats:
//   d dd        day of month, dd with a leading zero      ddd dddd+  abbreviated / full day name
//   M MM        month number                               MMM MMMM+  abbreviated / full month name (the
//                                                                     genitive form next to d or dd,
//                                                                     "5 марта" beside "март")
//   y yy        year modulo 100                            yyy+       the year, padded to the length
//   h hh H HH   12- and 24-hour hour                       m mm s ss  minutes, seconds
//   f+ (1-7)    fraction digits                            F+ (1-7)   fraction without trailing zeros
//   t tt+       first letter / whole AM or PM designator   g+         era name
//   z zz zzz+   UTC offset ("+1", "+01", "+01:00")         K          "+01:00" local, "Z" UTC, "" else
//   /  :        the culture's date and time separators     'x' "x" \x literal text; %c one specifier
// Every other character is copied. Numbers use ASCII digits. A one-character format (the platform's
// standard formats "d", "t" …), the empty format, an unterminated quote, a trailing "\" or "%", "%%" and
// more than seven f or F fail with FormatException; the output is otherwise linear in the format.
#include <cstdint>
#include <utility>
#include <string>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/time/DeviceClock.h"

namespace Orvex::Core {

class CultureInfo {
 public:
  // A culture by its BCP 47 name ("en-US", "fr-FR", "tr-TR", any case); "" is the invariant culture.
  // ArgumentException (parameter "name") when the name is no well-formed language tag. A well-formed
  // tag without data of its own ("xx-YY") gets ICU's fallback data.
  explicit CultureInfo(std::string_view name) : culture_(name) {}
  explicit CultureInfo(Engine::Culture culture) : culture_(std::move(culture)) {}

  static const CultureInfo& InvariantCulture();
  // The current culture; en-US until set.
  static CultureInfo CurrentCulture() { return CultureInfo(Engine::Culture::Current()); }
  static void SetCurrentCulture(const CultureInfo& culture) { Engine::Culture::SetCurrent(culture.culture_); }

  // The canonical name ("en-US"); "" for the invariant culture.
  const std::string& Name() const noexcept { return culture_.Name(); }
  bool IsInvariant() const noexcept { return culture_.IsInvariant(); }
  // Whether upper-casing maps i to İ (and lower-casing I to ı).
  bool UsesTurkicCasing() const noexcept { return culture_.UsesTurkicCasing(); }
  // The number signs ("-" and "+" for most cultures; U+2212 for some).
  const std::string& NegativeSign() const noexcept { return culture_.NegativeSign(); }
  const std::string& PositiveSign() const noexcept { return culture_.PositiveSign(); }

  const Engine::Culture& culture() const noexcept { return culture_; }

 private:
  Engine::Culture culture_;
};

// Sets the current culture while it lives and restores the previous one; nest in stack order.
class ScopedCurrentCulture {
 public:
  explicit ScopedCurrentCulture(const CultureInfo& culture) : scope_(culture.culture()) {}
  ScopedCurrentCulture(const ScopedCurrentCulture&) = delete;
  ScopedCurrentCulture& operator=(const ScopedCurrentCulture&) = delete;

 private:
  Engine::ScopedCulture scope_;
};

// `value`'s civil reading written with the custom `format` (see above) under `culture`.
// `utcOffsetSeconds` is what "z" and "K" show for a local or unspecified value; a UTC value shows +00
// and "Z".
std::string FormatDateTime(Engine::DateTime value, std::string_view format, const CultureInfo& culture,
                           int64_t utcOffsetSeconds = 0);

}  // namespace Orvex::Core
