#pragma once
// The designer's settings of a game countdown text and the formatting they choose; the untyped part
// of every VNTTimerTextBinding<TViewModel>, compiled once.
//
//   _formatType     ShowAll        FormatSecondsToLocalizedText(s, _showTimerIcon)
//                   ShowDaysOnly   FormatSecondsToLocalizedDaysText(s, final-day text, _showTimerIcon),
//                                  the final-day text looked up in the selected language on each call
//                   ShowRelevant   FormatSecondsToLocalizedTextLimitedTimeUnits(s, _showTimerIcon,
//                                  _maxTimeUnits)
//                   other values   ArgumentOutOfRangeException
//
// The formatter is resolved from the global container on first use while the game runs and kept;
// outside play mode (an editor preview) there is none and the text is empty. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/time/ITimeTextFormatter.h"
#include "game/ui/timer/TimerFormatType.h"

namespace VNT::UI::internal {

class VNTTimerTextFormat {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  TimerFormatType _formatType = TimerFormatType::ShowAll;
  bool _showTimerIcon = true;
  Engine::LocalizedString _finalDayLocalizedString;
  std::int32_t _maxTimeUnits = 2;

  // The view's text becomes GetFormatTimer(secondsRemaining).
  void FormatTimer(Orvex::UI::UITextView& view, std::int32_t secondsRemaining);
  std::string GetFormatTimer(std::int32_t secondsRemaining);
  std::shared_ptr<Orvex::UI::ITimeTextFormatter> GetFormatter();

 protected:
  std::shared_ptr<Orvex::UI::ITimeTextFormatter> _timeTextFormatter;
};

}  // namespace VNT::UI::internal
