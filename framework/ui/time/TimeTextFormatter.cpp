#include "framework/ui/time/TimeTextFormatter.h"

#include <cmath>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/TimeSpanFormat.h"
#include "engine/time/TimeSpan.h"

namespace Orvex::UI {

namespace {

constexpr const char* kTable = "Generic";

// Puts the marks into the format's "{i}" places. Every byte of a mark is escaped, so a mark of
// several letters (or one that is a format letter itself, as "d" or "h") is written literally
// instead of being read as a specifier.
std::string InsertMarks(std::string_view format, const std::vector<std::string>& marks) {
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
        static_cast<std::size_t>(format[i + 1] - '0') < marks.size()) {
      const std::string& mark = marks[format[i + 1] - '0'];
      // The format already escapes the first byte; escape the rest of the mark the same way.
      for (std::size_t k = 0; k < mark.size(); ++k) {
        if (k > 0) out += '\\';
        out += mark[k];
      }
      if (mark.empty() && !out.empty() && out.back() == '\\') out.pop_back();
      i += 2;
    } else {
      out += format[i];
    }
  }
  return out;
}

bool HasNonZeroDigit(const std::string& piece) {
  for (char c : piece)
    if (c >= '1' && c <= '9') return true;
  return false;
}

}  // namespace

TimeTextFormatter::TimeTextFormatter() { UpdateLocalizedStrings(); }

void TimeTextFormatter::UpdateLocalizedStrings() {
  _dayAbbreviation = Engine::LocalizedString(kTable, "Abbreviation_Days");
  _hourAbbreviation = Engine::LocalizedString(kTable, "Abbreviation_Hours");
  _minuteAbbreviation = Engine::LocalizedString(kTable, "Abbreviation_Minutes");
  _secondAbbreviation = Engine::LocalizedString(kTable, "Abbreviation_Seconds");
  _daysLocalizedString = Engine::LocalizedString(kTable, "days");
  _elapsedTimeLocalizedString = Engine::LocalizedString(kTable, "ElapsedTime");
}

std::string TimeTextFormatter::WithIcon(const std::string& text) {
  std::string icon = _timerIcon;
  return icon.replace(icon.find("{0}"), 3, text);
}

std::string TimeTextFormatter::FormatSecondsToLocalizedText(int seconds, bool showIcon) {
  if (seconds <= 0) return _elapsedTimeLocalizedString.GetLocalizedString();

  std::string format;
  if (seconds >= _dayInSeconds) {
    format = InsertMarks(_dayBasedFormat,
                         {_dayAbbreviation.GetLocalizedString(), _hourAbbreviation.GetLocalizedString(),
                          _minuteAbbreviation.GetLocalizedString(), _secondAbbreviation.GetLocalizedString()});
  } else if (seconds >= _hourInSeconds) {
    format = InsertMarks(_hourBasedFormat, {_hourAbbreviation.GetLocalizedString(), _minuteAbbreviation.GetLocalizedString(),
                                            _secondAbbreviation.GetLocalizedString()});
  } else if (seconds >= _minuteInSeconds) {
    format = InsertMarks(_minuteBasedFormat,
                         {_minuteAbbreviation.GetLocalizedString(), _secondAbbreviation.GetLocalizedString()});
  } else {
    format = InsertMarks(_secondBasedFormat, {_secondAbbreviation.GetLocalizedString()});
  }
  const std::string text =
      Engine::FormatTimeSpan(Engine::TimeSpan::FromSeconds(seconds), format, Engine::Culture::Current());
  return showIcon ? WithIcon(text) : text;
}

std::string TimeTextFormatter::FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool showIcon,
                                                                            int timeUnitLimit) {
  const std::string full = FormatSecondsToLocalizedText(seconds, false);
  std::vector<std::string> kept;
  std::size_t start = 0;
  while (start <= full.size()) {
    std::size_t end = full.find(' ', start);
    if (end == std::string::npos) end = full.size();
    std::string piece = full.substr(start, end - start);
    if (HasNonZeroDigit(piece)) kept.push_back(std::move(piece));
    start = end + 1;
  }
  std::string text;
  const std::size_t count = timeUnitLimit <= 0 ? 0 : std::min<std::size_t>(timeUnitLimit, kept.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    text += kept[i];
  }
  return showIcon ? WithIcon(text) : text;
}

std::string TimeTextFormatter::FormatSecondsToLocalizedDaysText(int seconds, std::string finalDayText, bool showIcon) {
  std::string text;
  if (seconds > _dayInSeconds) {
    const auto days = static_cast<int>(std::ceil(static_cast<double>(seconds) / _dayInSeconds));
    text = _daysLocalizedString.GetLocalizedString({days});
  } else {
    text = std::move(finalDayText);
  }
  return showIcon ? WithIcon(text) : text;
}

}  // namespace Orvex::UI
