/*
 * Turns Unix seconds into ages, local display text, calendar values and countdowns. The display
 * functions go through ToLocal, which pairs the shifted reading with its offset, and hand both to
 * FormatDateTime; the overloads without a culture use the invariant one. Both ToAge functions
 * share AgeAt and the device clock, while the countdown reads the server clock.
 */
#include "framework/core/text/IntExtensions.h"

#include <algorithm>
#include <limits>

#include "framework/core/time/ServerDateTime.h"

namespace Orvex::Core::Extensions {

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::DeviceClock;

std::int32_t AgeAt(std::int64_t timestamp) {
  const DateTime birth = DateTimeExtension::Epoch.AddSeconds(timestamp);
  const DateTime now = DeviceClock::Now();
  // Both readings lie within the calendar range, so the difference cannot overflow.
  const std::int64_t days = (now.UnixMicroseconds() - birth.UnixMicroseconds()) / DateTime::kMicrosecondsPerDay;
  // Day 0 is 0001-01-01, so the year reached minus 1 is the number of full years: 364 days end in
  // year 1 and give 0, 365 days reach 0002-01-01 and give 1. The division above truncates toward
  // zero, which is why a birth less than a day ahead still gives 0.
  return DateTime::FromCivil(DateTimeKind::Unspecified, 1, 1, 1).AddDays(days).Year() - 1;
}

// The instant `value` as the local reading of that moment, and the offset it was read with.
struct LocalMoment {
  DateTime local;
  // Kept beside the reading because the "z" and "K" specifiers need it.
  std::int64_t offsetSeconds;
};

LocalMoment ToLocal(std::int64_t value) {
  const DateTime utc = DateTime::FromUnixSeconds(value, DateTimeKind::Utc);
  // Asked for the instant shown, not for now, so a summer date keeps its summer offset when
  // displayed in winter.
  const std::int64_t offset = DeviceClock::LocalOffsetSecondsAt(utc);
  // Relabels the count as Local and then shifts it: value 0 with an offset of 3600 reads
  // 1970-01-01 01:00. The result is a wall-clock reading, so its microsecond count is no longer
  // the UTC instant.
  return {DateTime::FromUnixMicroseconds(utc.UnixMicroseconds(), DateTimeKind::Local).AddSeconds(offset), offset};
}

std::string FormatLocal(std::int32_t value, const CultureInfo& culture, std::string_view format) {
  const LocalMoment moment = ToLocal(value);
  return FormatDateTime(moment.local, format, culture, moment.offsetSeconds);
}

}  // namespace

namespace IntExtensions {

std::int32_t ToAge(std::int32_t timestamp) { return AgeAt(timestamp); }

std::string TimestampToTodayTimeOrDate(std::int32_t value, std::string_view timeFormat, std::string_view dateFormat) {
  return TimestampToTodayTimeOrDate(value, CultureInfo::InvariantCulture(), timeFormat, dateFormat);
}

std::string TimestampToTodayTimeOrDate(std::int32_t value, const CultureInfo& cultureInfo, std::string_view timeFormat,
                                       std::string_view dateFormat) {
  const LocalMoment moment = ToLocal(value);
  // Both sides are local readings, so the day changes at local midnight, not at UTC midnight.
  const bool today = moment.local.Date() == DeviceClock::Now().Date();
  return FormatDateTime(moment.local, today ? timeFormat : dateFormat, cultureInfo, moment.offsetSeconds);
}

std::string TimestampToTimeOfDay(std::int32_t value, std::string_view format) {
  return FormatLocal(value, CultureInfo::InvariantCulture(), format);
}
std::string TimestampToTimeOfDay(std::int32_t value, const CultureInfo& cultureInfo, std::string_view format) {
  return FormatLocal(value, cultureInfo, format);
}
std::string TimestampToShortDate(std::int32_t value, std::string_view format) {
  return FormatLocal(value, CultureInfo::InvariantCulture(), format);
}
std::string TimestampToShortDate(std::int32_t value, const CultureInfo& cultureInfo, std::string_view format) {
  return FormatLocal(value, cultureInfo, format);
}
std::string TimestampToDate(std::int32_t value, std::string_view format) {
  return FormatLocal(value, CultureInfo::InvariantCulture(), format);
}
std::string TimestampToDate(std::int32_t value, const CultureInfo& cultureInfo, std::string_view format) {
  return FormatLocal(value, cultureInfo, format);
}

}  // namespace IntExtensions

namespace LongExtensions {

std::int32_t ToAge(std::int64_t timestamp) { return AgeAt(timestamp); }

DateTime TimestampToDateTime(std::int64_t timestamp) {
  // 86400 gives 1970-01-02 00:00:00, whatever the device's zone.
  return DateTime::FromUnixMicroseconds(0, DateTimeKind::Unspecified).AddSeconds(timestamp);
}

std::int32_t TimestampToSecondsRemaining(std::int64_t timestamp) {
  const std::int64_t now = DateTimeExtension::ConvertToTimestamp(ServerDateTime::UtcNow());
  std::int64_t remaining = 0;
  // The builtin reports a 64-bit overflow instead of leaving it undefined; comparing the operands
  // then tells which end to saturate at.
  if (__builtin_sub_overflow(timestamp, now, &remaining)) {
    remaining = timestamp > now ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  // Clamped before narrowing: 3000000000 seconds become 2147483647, where a bare cast would give
  // -1294967296.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(remaining, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace LongExtensions

}  // namespace Orvex::Core::Extensions
