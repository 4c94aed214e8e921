/*
 * Turns a countdown model's remaining time into a group's visibility and a text, computed anew on
 * each bind.
 */
#include "game/leagues/presentation/CountDownTimerBindings.h"

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Leagues {

void CountDownTimerCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> canvasGroup,
                                            std::shared_ptr<CountDownTimerViewModel> model) {
  if (!model) return;
  const bool hasTimeRemaining = model->GetTimeRemaining() > 0;
  // Comparing the two flags covers both settings: with `_showOnTimeRemaining` false and 0 left,
  // false equals false and the group is enabled.
  Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*canvasGroup, hasTimeRemaining == _showOnTimeRemaining, false);
}

void CountDownTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                     std::shared_ptr<CountDownTimerViewModel> model) {
  if (!model) return;
  FormatTimer(*text, model->GetTimeRemaining());
}

}  // namespace VNT::Leagues
