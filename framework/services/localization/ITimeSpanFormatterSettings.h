#pragma once
// The designer settings of the duration texts (a configuration asset, TimeSpanFormatterSettings):
// the text for a time already passed, the timer-glyph pattern, the separator between units, the
// unit limit of LimitUnits, the default options and the four units' texts. The localized texts
// are kept until UpdateLocalizations, which runs when a formatter is built and after every
// language change. Main thread only.
#include <cstdint>
#include <string>

#include "framework/services/localization/TimeSpanFormatOptions.h"
#include "framework/services/localization/TimeSpanUnitLocalization.h"

namespace Orvex::Localization {

class ITimeSpanFormatterSettings {
 public:
  virtual ~ITimeSpanFormatterSettings() = default;

  // The localized text of a duration of zero or less ("" for an empty reference).
  virtual const std::string& elapsedLocalizedString() = 0;
  // The localized one-argument pattern the text goes into with IncludeIcon.
  virtual const std::string& timerIconGlyphFormat() = 0;
  virtual const std::string& spaceCharacter() const = 0;
  virtual std::int32_t limitUnitAmount() const = 0;
  virtual TimeSpanFormatOptions defaultFormatOptions() const = 0;
  virtual TimeSpanUnitLocalization& dayTimeUnit() = 0;
  virtual TimeSpanUnitLocalization& hourTimeUnit() = 0;
  virtual TimeSpanUnitLocalization& minuteTimeUnit() = 0;
  virtual TimeSpanUnitLocalization& secondTimeUnit() = 0;
  // Renews every kept localized text; each is looked up again on its next use.
  virtual void UpdateLocalizations() = 0;
};

}  // namespace Orvex::Localization
