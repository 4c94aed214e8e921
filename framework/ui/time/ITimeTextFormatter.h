#pragma once
// Every countdown and duration text on screen (event timers, cooldowns, offers, training, season
// ends) is written by this one service, so that all of them read the same in every language.
//
//   auto formatter = container.Resolve<ITimeTextFormatter>();
//   formatter->FormatSecondsToLocalizedText(93784, false);                       // "1d 02h 03m 04s"
//   formatter->FormatSecondsToLocalizedTextLimitedTimeUnits(86700, false, 2);    // "1d 05m"
//   formatter->FormatSecondsToLocalizedDaysText(90000, "Last day", true);        // "<sprite name=\"TI\"> 2 days"
//
// Texts are looked up in the selected language at each call. Main thread only.
#include <string>

namespace Orvex::UI {

class ITimeTextFormatter {
 public:
  virtual ~ITimeTextFormatter() = default;

  // Creates the references to the unit marks and texts of the "Generic" table.
  virtual void UpdateLocalizedStrings() = 0;
  // The whole duration; zero or less gives the "ElapsedTime" text (never with the icon).
  virtual std::string FormatSecondsToLocalizedText(int seconds, bool showIcon) = 0;
  // At most `timeUnitLimit` units, counting only units that are not zero.
  virtual std::string FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool showIcon, int timeUnitLimit) = 0;
  // Whole days rounded up while more than one day is left, else `finalDayText`.
  virtual std::string FormatSecondsToLocalizedDaysText(int seconds, std::string finalDayText, bool showIcon) = 0;
};

}  // namespace Orvex::UI
