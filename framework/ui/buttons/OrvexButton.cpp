/*
 * Maps the button's states onto its parts. Colour operations look up a palette entry through
 * FindStyle and apply it to the background or title, while the busy state works through the canvas
 * groups and the spinner. The _hasTitle and _hasIndicator flags decide whether later calls touch
 * those parts.
 */
#include "framework/ui/buttons/OrvexButton.h"

#include "engine/core/GameObject.h"

namespace Orvex::UI {

// The result points into _styles, so it must not be kept across a change to that vector.
const OrvexButton::StyleData* OrvexButton::FindStyle(ButtonColor color) const {
  for (const auto& style : _styles)
    if (style.color == color) return &style;
  return nullptr;
}

void OrvexButton::SetInteractable(bool value) {
  // With a custom style this call returns early, but the engine flag below is still set.
  SetButtonInteractable(value);
  UIButton::SetInteractable(value);
}

void OrvexButton::SetButtonInteractable(bool isInteractable) {
  if (_hasCustomStyle) return;
  const StyleData* style = FindStyle(isInteractable ? _defaultColor : ButtonColor::Gray);
  auto* background = _backgroundImageView.get();
  if (style == nullptr || !style->definition || background == nullptr) return;
  background->SetSprite(style->definition->sprite);
  background->SetColor(style->definition->color);
}

void OrvexButton::SetColor(ButtonColor color) {
  if (_hasCustomStyle) return;
  const StyleData* style = FindStyle(color);
  if (style == nullptr) return;
  // The two halves are independent: an entry may carry only a background or only a text colour.
  if (style->definition) style->definition->ApplyStyle(_backgroundImageView.get());
  if (style->textColorStyleDefinition) style->textColorStyleDefinition->ApplyColor(_titleTextView.get());
}

void OrvexButton::SetTitle(const std::string& title) {
  // A title set while titles are off is dropped, not remembered, so SetTitleEnabled(true) has to
  // come before SetTitle.
  if (!_hasTitle) return;
  if (auto* text = _titleTextView.get()) text->SetText(title);
}

void OrvexButton::ShowIndicator() {
  // Blocks input through the canvas group and leaves the button's own flag alone, so HideIndicator
  // cannot enable a button that was disabled separately.
  if (auto* root = _rootCanvasGroup.get()) root->SetInteractable(false);
  // Alpha 0 hides the content while its objects stay active.
  if (auto* content = _contentCanvasGroup.get()) content->SetAlpha(0);
  // A button made without a spinner has none to show: its busy state is the hidden content alone.
  if (auto* indicator = _indicator.get(); _hasIndicator && indicator) indicator->SetEnabled(true);
}

void OrvexButton::HideIndicator() {
  if (auto* root = _rootCanvasGroup.get()) root->SetInteractable(true);
  if (auto* content = _contentCanvasGroup.get()) content->SetAlpha(1);
  if (auto* indicator = _indicator.get(); _hasIndicator && indicator) indicator->SetDisabled(false);
}

void OrvexButton::ToggleIndicator(bool isEnabled) {
  if (isEnabled)
    ShowIndicator();
  else
    HideIndicator();
}

void OrvexButton::SetTitleEnabled(bool isEnabled) {
  _hasTitle = isEnabled;
  if (auto* text = _titleTextView.get()) text->GetGameObject()->SetActive(isEnabled);
}

void OrvexButton::SetIndicatorEnabled(bool isEnabled) {
  // Switching this off while busy only removes the spinner; HideIndicator is still needed to
  // restore input and content.
  _hasIndicator = isEnabled;
  if (auto* indicator = _indicator.get()) indicator->GetGameObject()->SetActive(isEnabled);
}

}  // namespace Orvex::UI
