#pragma once
// Unix timestamps (whole seconds since 1970-01-01 00:00:00 UTC): ages, local dates and times for
// display, ranges and seconds remaining. IntExtensions takes 32-bit timestamps, LongExtensions 64-bit.
//
//   IntExtensions::TimestampToTodayTimeOrDate(sentAt)         // "14:30" today, "5/03/2024" otherwise
//   IntExtensions::TimestampToShortDate(birthday, french)     // "5 mars"
//   LongExtensions::TimestampToSecondsRemaining(endsAt)       // by the server clock
//
// Two clocks: the device clock (Engine::DeviceClock: ages, local time, "today") and the server-corrected
// clock (ServerDateTime: seconds remaining). Local time is the device's time zone at the instant shown,
// daylight saving included (DeviceClock::LocalOffsetSecondsAt).
//
// The formatting operations write the custom date and time patterns of FormatDateTime (CultureInfo.h)
// under the invariant culture, or under `cultureInfo` when given; a bad format is a FormatException.
//
// Stateless; safe on any thread where the clocks are (ServerDateTime is main-thread).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/DeviceClock.h"
#include "framework/core/text/CultureInfo.h"

namespace Orvex::Core::Extensions {

namespace IntExtensions {

// Whole years from the birth instant `timestamp` to the device's local now. The local reading and the
// UTC birth instant are subtracted as they stand (the offset is not taken out first); the whole days of
// that span, counted on from 0001-01-01, give the calendar years. A birth instant less than a day ahead
// gives 0; one a whole day or more ahead is an ArgumentOutOfRangeException.
std::int32_t ToAge(std::int32_t timestamp);

// The instant in local time, with `timeFormat` when its local date is the device's local date today,
// otherwise with `dateFormat`.
std::string TimestampToTodayTimeOrDate(std::int32_t value, std::string_view timeFormat = "HH:mm",
                                       std::string_view dateFormat = "d/MM/yyyy");
std::string TimestampToTodayTimeOrDate(std::int32_t value, const CultureInfo& cultureInfo,
                                       std::string_view timeFormat = "HH:mm",
                                       std::string_view dateFormat = "d/MM/yyyy");

// The instant in local time with `format`.
std::string TimestampToTimeOfDay(std::int32_t value, std::string_view format = "HH:mm");
std::string TimestampToTimeOfDay(std::int32_t value, const CultureInfo& cultureInfo, std::string_view format = "HH:mm");
std::string TimestampToShortDate(std::int32_t value, std::string_view format = "d MMMM");
std::string TimestampToShortDate(std::int32_t value, const CultureInfo& cultureInfo, std::string_view format = "d MMMM");
std::string TimestampToDate(std::int32_t value, std::string_view format = "d/MM/yyyy");
std::string TimestampToDate(std::int32_t value, const CultureInfo& cultureInfo, std::string_view format = "d/MM/yyyy");

// minInclusive <= value <= maxInclusive; false whenever minInclusive > maxInclusive.
constexpr bool IsBetween(std::int32_t value, std::int32_t minInclusive, std::int32_t maxInclusive) noexcept {
  return minInclusive <= value && value <= maxInclusive;
}

}  // namespace IntExtensions

namespace LongExtensions {

// As IntExtensions::ToAge; a timestamp beyond the calendar range (years 1 to 9999) is an
// ArgumentOutOfRangeException.
std::int32_t ToAge(std::int64_t timestamp);

constexpr bool IsBetween(std::int64_t value, std::int64_t minInclusive, std::int64_t maxInclusive) noexcept {
  return minInclusive <= value && value <= maxInclusive;
}

// 1970-01-01 00:00:00 plus `timestamp` seconds, kind Unspecified (it reads as UTC; nothing is converted).
// ArgumentOutOfRangeException beyond the calendar range.
Engine::DateTime TimestampToDateTime(std::int64_t timestamp);

// `timestamp` minus the server's current Unix seconds (truncated toward zero): positive while it lies
// ahead, 0 at it, negative after it. A difference beyond 32 bits saturates at INT32_MAX or INT32_MIN
// rather than wrapping into the wrong sign.
std::int32_t TimestampToSecondsRemaining(std::int64_t timestamp);

}  // namespace LongExtensions

}  // namespace Orvex::Core::Extensions
