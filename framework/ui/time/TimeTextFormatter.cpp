#include "framework/ui/time/TimeTextFormatter.h"

#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include "engine/text/Culture.h"
#include "engine/text/TimeSpanFormat.h"
#include "engine/time/TimeSpan.h"

namespace Orvex::UI {

namespace {

constexpr const char* kTable = "Generic";
constexpr std::string_view kIconPrefix = "<sprite name=\"TI\"> ";

// Puts the marks into the format's "{i}" places, appended to `out`. Every byte of a mark is
// escaped, so a mark of several letters (or one that is a format letter itself, as "d" or "h") is
// written literally instead of being read as a specifier.
void InsertMarks(std::string& out, std::string_view format, std::span<const std::string> marks) {
  const std::size_t start = out.size();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
        static_cast<std::size_t>(format[i + 1] - '0') < marks.size()) {
      const std::string& mark = marks[format[i + 1] - '0'];
      // The format already escapes the first byte; escape the rest of the mark the same way.
      for (std::size_t k = 0; k < mark.size(); ++k) {
        if (k > 0) out += '\\';
        out += mark[k];
      }
      if (mark.empty() && out.size() > start && out.back() == '\\') out.pop_back();
      i += 2;
    } else {
      out += format[i];
    }
  }
}

bool HasNonZeroDigit(std::string_view piece) {
  for (char c : piece)
    if (c >= '1' && c <= '9') return true;
  return false;
}

// The texts a call builds before its result, kept by the thread so that formatting again reuses
// their room: a countdown re-bound every second allocates nothing but the text it returns.
std::string& FormatScratch() {
  thread_local std::string scratch;
  scratch.clear();
  return scratch;
}
std::string& TextScratch() {
  thread_local std::string scratch;
  scratch.clear();
  return scratch;
}

// `text`, with the timer icon in front when asked, as a text of its own.
std::string Finished(std::string_view text, bool showIcon) {
  std::string result;
  result.reserve((showIcon ? kIconPrefix.size() : 0) + text.size());
  if (showIcon) result.append(kIconPrefix);
  result.append(text);
  return result;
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

std::string TimeTextFormatter::WithIcon(const std::string& text) { return Finished(text, true); }

void TimeTextFormatter::AppendDuration(std::string& out, int seconds) {
  std::array<std::string, 4> marks;
  std::size_t count = 0;
  const char* format = _secondBasedFormat;
  if (seconds >= _dayInSeconds) {
    marks = {_dayAbbreviation.GetLocalizedString(), _hourAbbreviation.GetLocalizedString(),
             _minuteAbbreviation.GetLocalizedString(), _secondAbbreviation.GetLocalizedString()};
    count = 4;
    format = _dayBasedFormat;
  } else if (seconds >= _hourInSeconds) {
    marks = {_hourAbbreviation.GetLocalizedString(), _minuteAbbreviation.GetLocalizedString(),
             _secondAbbreviation.GetLocalizedString(), std::string()};
    count = 3;
    format = _hourBasedFormat;
  } else if (seconds >= _minuteInSeconds) {
    marks = {_minuteAbbreviation.GetLocalizedString(), _secondAbbreviation.GetLocalizedString(), std::string(), std::string()};
    count = 2;
    format = _minuteBasedFormat;
  } else {
    marks[0] = _secondAbbreviation.GetLocalizedString();
    count = 1;
  }
  std::string& withMarks = FormatScratch();
  InsertMarks(withMarks, format, std::span<const std::string>(marks.data(), count));
  Engine::AppendTimeSpan(out, Engine::TimeSpan::FromSeconds(seconds), withMarks, Engine::Culture::Current());
}

std::string TimeTextFormatter::FormatSecondsToLocalizedText(int seconds, bool showIcon) {
  if (seconds <= 0) return _elapsedTimeLocalizedString.GetLocalizedString();
  std::string& text = TextScratch();
  AppendDuration(text, seconds);
  return Finished(text, showIcon);
}

std::string TimeTextFormatter::FormatSecondsToLocalizedTextLimitedTimeUnits(int seconds, bool showIcon,
                                                                            int timeUnitLimit) {
  std::string& full = TextScratch();
  if (seconds <= 0) full.append(_elapsedTimeLocalizedString.GetLocalizedString());
  else AppendDuration(full, seconds);
  // The kept pieces are moved to the front of the full text in place, each after one blank.
  const std::size_t limit = timeUnitLimit <= 0 ? 0 : static_cast<std::size_t>(timeUnitLimit);
  std::size_t kept = 0, written = 0, start = 0;
  while (start <= full.size() && kept < limit) {
    std::size_t end = full.find(' ', start);
    if (end == std::string::npos) end = full.size();
    const std::string_view piece = std::string_view(full).substr(start, end - start);
    if (HasNonZeroDigit(piece)) {
      // Never ahead of the piece (a blank at least was passed for every one kept): a move within the text.
      if (kept > 0) full[written++] = ' ';
      std::char_traits<char>::move(full.data() + written, piece.data(), piece.size());
      written += piece.size();
      ++kept;
    }
    start = end + 1;
  }
  return Finished(std::string_view(full).substr(0, written), showIcon);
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
