/*
 * Turns a count of seconds into the text of a countdown, in the format the asset's settings
 * choose. FormatTimer writes the text to a view, GetFormatTimer checks the format value and picks
 * the formatter's method, and GetFormatter supplies the formatter, fetched from the container once
 * and then shared by later calls through _timeTextFormatter.
 */
#include "game/ui/timer/VNTTimerTextFormat.h"

#include <string>

#include "engine/base/Exceptions.h"
#include "engine/core/Runtime.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::UI::internal {

void VNTTimerTextFormat::FormatTimer(Orvex::UI::UITextView& view, std::int32_t secondsRemaining) {
  view.SetText(GetFormatTimer(secondsRemaining));
}

std::string VNTTimerTextFormat::GetFormatTimer(std::int32_t secondsRemaining) {
  // The format value is checked before a formatter is asked for, so a value outside the three
  // throws in an editor preview too, where the answer would otherwise be an empty text.
  switch (_formatType) {
    case TimerFormatType::ShowAll:
    case TimerFormatType::ShowDaysOnly:
    case TimerFormatType::ShowRelevant:
      break;
    default:
      throw Engine::ArgumentOutOfRangeException("_formatType", std::to_string(static_cast<std::int32_t>(_formatType)),
                                                "No timer format of that value.");
  }
  auto formatter = GetFormatter();
  if (!formatter) return {};  // an editor preview: nothing to format with
  switch (_formatType) {
    case TimerFormatType::ShowDaysOnly:
      return formatter->FormatSecondsToLocalizedDaysText(secondsRemaining, _finalDayLocalizedString.GetLocalizedString(),
                                                         _showTimerIcon);
    case TimerFormatType::ShowRelevant:
      return formatter->FormatSecondsToLocalizedTextLimitedTimeUnits(secondsRemaining, _showTimerIcon, _maxTimeUnits);
    // `default` cannot be reached here, since the first switch has thrown for other values; it
    // gives the function a return on each path.
    case TimerFormatType::ShowAll:
    default:
      return formatter->FormatSecondsToLocalizedText(secondsRemaining, _showTimerIcon);
  }
}

std::shared_ptr<Orvex::UI::ITimeTextFormatter> VNTTimerTextFormat::GetFormatter() {
  // The play check stands before the cached pointer, so a formatter kept from play mode is not
  // handed out once the game has stopped playing.
  if (!Engine::Application::isPlaying()) return nullptr;
  // Only a non-null result ends the lookups: while the container answers null, the field stays
  // empty and the next call asks again.
  if (!_timeTextFormatter)
    _timeTextFormatter = Orvex::Core::DependencyContainer::Instance().Resolve<Orvex::UI::ITimeTextFormatter>();
  return _timeTextFormatter;
}

}  // namespace VNT::UI::internal
