/*
 * Writes a duration as localized text, such as "1 hour". The overloads end in Format(TimeSpan,
 * options), which picks the units to write, joins them and may put the result into the timer-icon
 * pattern. Remaining times are first computed against the server clock, with the arithmetic
 * saturated at both ends. The texts come from the shared settings, which look them up again after
 * a refresh.
 */
#include "framework/services/localization/TimeSpanFormatter.h"

#include <array>
#include <limits>

#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"

namespace Orvex::Localization {

TimeSpanFormatter::TimeSpanFormatter(std::shared_ptr<ITimeSpanFormatterSettings> formatterSettings,
                                     std::shared_ptr<Core::IServerDateTime> serverDateTime)
    : _defaultTimeFormatOptions(formatterSettings->defaultFormatOptions()),
      _settings(std::move(formatterSettings)),
      _serverDateTime(std::move(serverDateTime)) {
  // Drops texts kept from an earlier language. The settings are shared, so this also makes other
  // formatters look their texts up again.
  _settings->UpdateLocalizations();
}

std::string TimeSpanFormatter::Format(std::int64_t durationInSeconds) {
  return Format(Engine::TimeSpan::FromSeconds(durationInSeconds), _defaultTimeFormatOptions);
}

std::string TimeSpanFormatter::Format(std::int64_t durationInSeconds, TimeSpanFormatOptions formatOptions) {
  return Format(Engine::TimeSpan::FromSeconds(durationInSeconds), formatOptions);
}

std::string TimeSpanFormatter::FormatWithAdditionalOptions(std::int64_t durationInSeconds,
                                                           TimeSpanFormatOptions additionalFormatOptions) {
  // The flags are joined by OR, so a caller can add to the defaults but not switch one of them
  // off.
  return Format(Engine::TimeSpan::FromSeconds(durationInSeconds), _defaultTimeFormatOptions | additionalFormatOptions);
}

std::string TimeSpanFormatter::Format(Engine::TimeSpan timeSpan) { return Format(timeSpan, _defaultTimeFormatOptions); }

std::string TimeSpanFormatter::FormatWithAdditionalOptions(Engine::TimeSpan timeSpan,
                                                           TimeSpanFormatOptions additionalFormatOptions) {
  return Format(timeSpan, _defaultTimeFormatOptions | additionalFormatOptions);
}

std::string TimeSpanFormatter::Format(Engine::TimeSpan timeSpan, TimeSpanFormatOptions formatOptions) {
  // A passed duration gives the elapsed text as it is: no option applies, so IncludeIcon adds no
  // glyph here.
  if (timeSpan.TotalSeconds() <= 0) return _settings->elapsedLocalizedString();

  const bool truncate = HasFlag(formatOptions, TimeSpanFormatOptions::Truncate);
  const bool limitUnits = HasFlag(formatOptions, TimeSpanFormatOptions::LimitUnits);
  const bool abbreviate = HasFlag(formatOptions, TimeSpanFormatOptions::Abbreviate);
  // Largest unit first: this is the order in the text, and it decides which units remain when the
  // limit is reached.
  const std::array<std::pair<TimeSpanUnitLocalization*, std::int64_t>, 4> units{{
      {&_settings->dayTimeUnit(), timeSpan.Days()},
      {&_settings->hourTimeUnit(), timeSpan.Hours()},
      {&_settings->minuteTimeUnit(), timeSpan.Minutes()},
      {&_settings->secondTimeUnit(), timeSpan.Seconds()},
  }};
  std::string text;
  std::int32_t collected = 0;
  for (const auto& [unit, value] : units) {
    if (truncate && value < 1) continue;
    // Zero units are skipped without using up the limit. With a limit of 2, 86709 seconds (1 day,
    // 0 hours, 5 minutes, 9 seconds) writes the day and the minutes; the 9 seconds are dropped,
    // not rounded.
    if (limitUnits && (value < 1 || collected >= _settings->limitUnitAmount())) continue;
    // Counts the unit being written and puts the separator before each one but the first, so the
    // text has none at either end.
    if (collected++ > 0) text += _settings->spaceCharacter();
    text += (abbreviate ? unit->abbreviation : unit->full).Format(value);
  }
  if (!HasFlag(formatOptions, TimeSpanFormatOptions::IncludeIcon)) return text;
  // The span below points at this variable, so it has to live until SmartFormat returns.
  const Engine::FormatArg argument(std::move(text));
  return Engine::SmartFormat(_settings->timerIconGlyphFormat(), std::span<const Engine::FormatArg>(&argument, 1),
                             nullptr, Engine::Culture::Current());
}

namespace {
// timestamp − now, saturated: a server timestamp far in the future (or past) must not overflow.
std::int64_t SecondsUntil(std::int64_t timestamp, std::int64_t now) {
  std::int64_t span = 0;
  // The subtraction overflows only when the signs differ, so comparing the two operands tells
  // which end to saturate to.
  if (__builtin_sub_overflow(timestamp, now, &span))
    return timestamp > now ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return span;
}
// Clamps instead of cutting off high bits: 3000000000 becomes 2147483647, where a plain cast would
// give a negative number.
std::int32_t ToInt32(std::int64_t seconds) {
  if (seconds > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (seconds < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(seconds);
}
}  // namespace

std::pair<std::string, std::int32_t> TimeSpanFormatter::FormatTimeRemaining(std::int64_t timestamp) {
  return FormatTimeRemaining(timestamp, _defaultTimeFormatOptions);
}

std::pair<std::string, std::int32_t> TimeSpanFormatter::FormatTimeRemaining(std::int64_t timestamp,
                                                                            TimeSpanFormatOptions formatOptions) {
  // The clock is read once, so the text and the number in the returned pair describe the same
  // moment.
  const std::int64_t seconds = SecondsUntil(timestamp, _serverDateTime->GetCurrentTimestamp());
  return {Format(Engine::TimeSpan::FromSeconds(seconds), formatOptions), ToInt32(seconds)};
}

std::pair<std::string, std::int32_t> TimeSpanFormatter::FormatTimeRemainingWithAdditionalOptions(
    std::int64_t timestamp, TimeSpanFormatOptions additionalFormatOptions) {
  return FormatTimeRemaining(timestamp, _defaultTimeFormatOptions | additionalFormatOptions);
}

}  // namespace Orvex::Localization
