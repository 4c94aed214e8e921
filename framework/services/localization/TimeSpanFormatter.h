/*
 * Declares a formatter whose overloads lead to the one taking a TimeSpan and options. Variants
 * taking seconds convert them first, and the FormatTimeRemaining ones subtract the server's time
 * from a timestamp before that. Variants without options use the defaults held by this object.
 */
#pragma once
// The client's ITimeSpanFormatter over the shared formatter settings and the server clock. Made
// per resolve; building one refreshes the settings' localized texts and takes their default
// options (SetDefaultFormatOptions replaces them for this formatter only). Main thread only.
#include <memory>

#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/services/localization/ITimeSpanFormatter.h"
#include "framework/services/localization/ITimeSpanFormatterSettings.h"

namespace Orvex::Localization {

class TimeSpanFormatter : public ITimeSpanFormatter {
 public:
  using Dependencies = Core::Deps<ITimeSpanFormatterSettings, Core::IServerDateTime>;
  // The settings must not be null, since construction already reads them; the clock is first used
  // when a remaining time is asked for.
  TimeSpanFormatter(std::shared_ptr<ITimeSpanFormatterSettings> formatterSettings,
                    std::shared_ptr<Core::IServerDateTime> serverDateTime);

  void SetDefaultFormatOptions(TimeSpanFormatOptions formatOptions) override { _defaultTimeFormatOptions = formatOptions; }
  std::string Format(std::int64_t durationInSeconds) override;
  std::string Format(std::int64_t durationInSeconds, TimeSpanFormatOptions formatOptions) override;
  std::string FormatWithAdditionalOptions(std::int64_t durationInSeconds,
                                          TimeSpanFormatOptions additionalFormatOptions) override;
  std::string Format(Engine::TimeSpan timeSpan) override;
  std::string Format(Engine::TimeSpan timeSpan, TimeSpanFormatOptions formatOptions) override;
  // With Abbreviate (1) as the default and Truncate (4) added, the text is made with both (5).
  std::string FormatWithAdditionalOptions(Engine::TimeSpan timeSpan, TimeSpanFormatOptions additionalFormatOptions) override;
  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t timestamp) override;
  // The number is the seconds left, limited to the 32-bit range and negative once the timestamp
  // has passed.
  std::pair<std::string, std::int32_t> FormatTimeRemaining(std::int64_t timestamp,
                                                           TimeSpanFormatOptions formatOptions) override;
  std::pair<std::string, std::int32_t> FormatTimeRemainingWithAdditionalOptions(
      std::int64_t timestamp, TimeSpanFormatOptions additionalFormatOptions) override;

 private:
  // Has to stay declared before _settings: members are initialised in declaration order, and the
  // constructor reads the options before it moves the pointer away.
  TimeSpanFormatOptions _defaultTimeFormatOptions;
  std::shared_ptr<ITimeSpanFormatterSettings> _settings;
  std::shared_ptr<Core::IServerDateTime> _serverDateTime;
};

}  // namespace Orvex::Localization
