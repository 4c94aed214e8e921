#pragma once
// Localized duration texts: every countdown and duration the screens show.
//
//   auto formatter = container.Resolve<ITimeSpanFormatter>();          // a new one per resolve
//   formatter->Format(93784);                                          // the default options
//   formatter->Format(93784, TimeSpanFormatOptions::Abbreviate);       // exactly these options
//   formatter->FormatWithAdditionalOptions(93784, TimeSpanFormatOptions::IncludeIcon);  // defaults | these
//   auto [text, seconds] = formatter->FormatTimeRemaining(endTimestamp);   // from the server's now
//
// A duration of zero or less gives the settings' elapsed text (never with the glyph). Otherwise the
// text lists days (any number), hours, minutes and seconds in that order, each with its localized
// unit text, joined by the settings' space character; Truncate leaves out units of zero, LimitUnits
// also stops after the settings' unit limit, Abbreviate takes the short unit texts and IncludeIcon
// puts the text into the timer-glyph pattern. FormatTimeRemaining also answers the remaining whole
// seconds, zero or negative once the timestamp is reached (saturated to the 32-bit range).
// Main thread only.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/time/TimeSpan.h"
#include "framework/services/localization/TimeSpanFormatOptions.h"

namespace Orvex::Localization {

class ITimeSpanFormatter {
 public:
  virtual ~ITimeSpanFormatter() = default;

  virtual void SetDefaultFormatOptions(TimeSpanFormatOptions formatOptions) = 0;
  virtual std::string Format(std::int64_t durationInSeconds) = 0;
  virtual std::string Format(std::int64_t durationInSeconds, TimeSpanFormatOptions formatOptions) = 0;
  virtual std::string FormatWithAdditionalOptions(std::int64_t durationInSeconds,
                                                  TimeSpanFormatOptions additionalFormatOptions) = 0;
  virtual std::string Format(Engine::TimeSpan timeSpan) = 0;
  virtual std::string Format(Engine::TimeSpan timeSpan, TimeSpanFormatOptions formatOptions) = 0;
  virtual std::string FormatWithAdditionalOptions(Engine::TimeSpan timeSpan,
                                                  TimeSpanFormatOptions additionalFormatOptions) = 0;
  virtual std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t timestamp) = 0;
  virtual std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t timestamp,
                                                                   TimeSpanFormatOptions formatOptions) = 0;
  virtual std::pair<std::string, std::int32_t> FormatTimeRemainingWithAdditionalOptions(
      std::int64_t timestamp, TimeSpanFormatOptions additionalFormatOptions) = 0;
};

}  // namespace Orvex::Localization
