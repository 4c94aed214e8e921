#pragma once
// The flags of a duration text (ITimeSpanFormatter): short unit texts, at most a few units, no
// units of zero, the timer glyph around the text. Combine with | and test with HasFlag.
#include <cstdint>

namespace Orvex::Localization {

enum class TimeSpanFormatOptions : std::int32_t {
  None = 0,
  // Short unit texts (the abbreviation entries).
  Abbreviate = 1,
  // Units of zero are left out and at most the settings' unit limit of units is written.
  LimitUnits = 2,
  // Units of zero are left out.
  Truncate = 4,
  // The text is placed into the settings' timer-icon format.
  IncludeIcon = 8,
};

constexpr TimeSpanFormatOptions operator|(TimeSpanFormatOptions a, TimeSpanFormatOptions b) noexcept {
  return static_cast<TimeSpanFormatOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr TimeSpanFormatOptions operator&(TimeSpanFormatOptions a, TimeSpanFormatOptions b) noexcept {
  return static_cast<TimeSpanFormatOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(TimeSpanFormatOptions options, TimeSpanFormatOptions flag) noexcept {
  return (options & flag) == flag;
}

}  // namespace Orvex::Localization
