/*
 * Carries out the editor controls' input: steps on a clamped slider, a stepper index that wraps,
 * and a line-up laid over a fixed row of cards. User steps go through SetValue, bindings through
 * the silent setter, and an empty component ref just skips its part.
 */
#include "game/playbook/presentation/editor/TacticsEditorControls.h"

#include "framework/core/foundation/Value.h"

namespace VNT::Playbook {

void TacticSliderView::Awake() {
  UISlider::Awake();
  if (auto* left = _leftButton.get()) _leftToken = left->onClick.Add([this] { Deduct(1); });
  if (auto* right = _rightButton.get()) _rightToken = right->onClick.Add([this] { Add(1); });
}

void TacticSliderView::OnDestroy() {
  // The click handlers hold a bare this, so they must go before the slider does; a token of 0
  // means nothing was added.
  if (auto* left = _leftButton.get(); left && _leftToken) left->onClick.Remove(_leftToken);
  if (auto* right = _rightButton.get(); right && _rightToken) right->onClick.Remove(_rightToken);
  _leftToken = _rightToken = 0;
  UISlider::OnDestroy();
}

void TacticSliderView::Add(float step) {
  // From 99 with a maximum of 100, Add(1) gives 100, and the right button goes off.
  SetValue(value() + step);
  if (auto* right = _rightButton.get()) right->SetInteractable(value() < maxValue());
}

void TacticSliderView::Deduct(float step) {
  SetValue(value() - step);
  if (auto* left = _leftButton.get()) left->SetInteractable(value() > minValue());
}

void TacticSliderView::SetValueWithoutNotify(float v) {
  UISlider::SetValueWithoutNotify(v);
  if (auto* right = _rightButton.get()) right->SetInteractable(value() < maxValue());
  if (auto* left = _leftButton.get()) left->SetInteractable(value() > minValue());
}

// With min 0 and max 3, an index of 4 becomes 0 and -1 becomes 3.
void TacticStepperView::WillValueChange(int& index) {
  UIStepper::WillValueChange(index);
  if (index > max)
    index = min;
  else if (index < min)
    index = max;
}

void TacticsPlayerLineView::Bind(const std::vector<TacticsLineupEntry>& entries) {
  for (std::size_t i = 0; i < _bindableView.size(); ++i) {
    // Cards and entries pair by index with no closing up: entries past the last card are not
    // shown, and a non-starter leaves its card blank.
    const bool starter = i < entries.size() && entries[i].isStarter;
    auto* card = _bindableView[i].get();
    auto* layout = i < _playerLayoutElements.size() ? _playerLayoutElements[i].get() : nullptr;
    if (starter) {
      if (auto* button = i < _buttons.size() ? _buttons[i].get() : nullptr)
        button->SetData(std::make_shared<Orvex::Core::Dictionary>(Orvex::Core::Dictionary{{"player", entries[i].player}}));
      if (card) card->Bind(entries[i].player);
    } else if (card) {
      card->Bind(nullptr);
    }
    if (layout) layout->SetIgnoreLayout(!starter);
  }
  if (auto* group = _horizontalLayoutGroup.get()) {
    group->CalculateLayoutInputHorizontal();
    group->CalculateLayoutInputVertical();
    group->SetLayoutHorizontal();
    group->SetLayoutVertical();
  }
}

}  // namespace VNT::Playbook
