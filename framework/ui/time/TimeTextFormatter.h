#pragma once
// The client's ITimeTextFormatter: durations written with the unit marks of the "Generic" string
// table ("Abbreviation_Days" … "Abbreviation_Seconds"), in one of four formats chosen by the size
// of the total:
//
//   at least a day     1d 02h 03m 04s        at least a minute   3m 04s
//   at least an hour   2h 03m 04s            less                05s
//
// A unit mark is written as it stands in the table, however long it is. Registered as a
// singleton by the UI layer's registrator. Main thread only; no per-call state (the texts a call
// builds on its way are kept by the thread only for their room, so formatting again allocates
// nothing but the text returned).
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/ui/time/ITimeTextFormatter.h"

namespace Orvex::UI {

class TimeTextFormatter : public ITimeTextFormatter {
 public:
  TimeTextFormatter();

  void UpdateLocalizedStrings() override;
  std::string FormatSecondsToLocalizedText(int seconds, bool showIcon) override;
  std::string FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool showIcon, int timeUnitLimit) override;
  std::string FormatSecondsToLocalizedDaysText(int seconds, std::string finalDayText, bool showIcon) override;

  static constexpr int _dayInSeconds = 86400;
  static constexpr int _hourInSeconds = 3600;
  static constexpr int _minuteInSeconds = 60;
  static constexpr const char* _timeUnitLimitPattern = "[1-9][0-9]*";
  static constexpr const char* _timerIcon = "<sprite name=\"TI\"> {0}";
  static constexpr const char* _dayBasedFormat = "d\\{0}\\ hh\\{1}\\ mm\\{2}\\ ss\\{3}";
  static constexpr const char* _hourBasedFormat = "h\\{0}\\ mm\\{1}\\ ss\\{2}";
  static constexpr const char* _minuteBasedFormat = "m\\{0}\\ ss\\{1}";
  static constexpr const char* _secondBasedFormat = "ss\\{0}";

 private:
  static std::string WithIcon(const std::string& text);
  // The duration (more than 0 s) with the current unit marks, appended to `out`.
  void AppendDuration(std::string& out, int seconds);

  Engine::LocalizedString _dayAbbreviation;
  Engine::LocalizedString _hourAbbreviation;
  Engine::LocalizedString _minuteAbbreviation;
  Engine::LocalizedString _secondAbbreviation;
  Engine::LocalizedString _daysLocalizedString;
  Engine::LocalizedString _elapsedTimeLocalizedString;
};

}  // namespace Orvex::UI
