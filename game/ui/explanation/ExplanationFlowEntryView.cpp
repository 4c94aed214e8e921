/*
 * Fills one explanation entry from designer data and supplies its appear animation; widgets that
 * are not set are skipped, so a template may leave parts out.
 */
#include "game/ui/explanation/ExplanationFlowEntryView.h"

#include <string>

#include "engine/anim/Tweening.h"

namespace VNT::UI {

void ExplanationFlowEntryView::Configure(int index, const ExplanationFlowDefinition::Data& data) {
  if (auto border = _borderObject.lock()) border->SetActive(data.hasBorder);
  if (auto* icon = _iconImageView.get()) icon->SetSprite(data.iconSprite);
  if (auto* text = _textView.get()) text->SetText(data.localizedString.GetLocalizedString());
  if (auto* indicator = _flowStepIndicatorImageView.get()) indicator->SetSprite(data.flowStepIndicatorSprite);
  // The index counts from zero: index 0 shows "1".
  if (auto* step = _flowStepIndicatorTextView.get()) step->SetText(std::to_string(index + 1));
}

Engine::Sequence ExplanationFlowEntryView::GetAppearSequence() {
  // Completing the old sequence first brings the entry to its end state before the controller
  // generates from it again.
  if (_sequence) _sequence.Kill(true);
  // Without a controller an empty sequence is returned, so the caller can insert the result
  // without a check.
  _sequence = _appearAnimationController ? _appearAnimationController->GenerateSequence() : Engine::Tweening::Sequence();
  return _sequence;
}

}  // namespace VNT::UI
