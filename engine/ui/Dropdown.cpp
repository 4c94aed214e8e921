/*
 * Keeps the chosen index and the caption in step with the option list. Index changes go through
 * Set, which clamps, refreshes the caption and optionally raises the event; only ClearOptions
 * writes the index directly. The expanded flag is separate state, changed by clicks, submit,
 * selection and disabling.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/TextGraphic.h"

namespace Engine {

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Clamps the old index to the new list without notifying: index 4 with three new options becomes
  // 2.
  Set(value_, false);
  // Set returns early when the index is unchanged, yet the text at that index may differ.
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& text : texts) options_.push_back({.text = text, .image = {}});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
  // The max keeps the upper bound at 0 for an empty list, since std::clamp needs low <= high.
  const int last = std::max(0, static_cast<int>(options_.size()) - 1);
  const int clamped = std::clamp(value, 0, last);
  if (clamped == value_) return;
  value_ = clamped;
  RefreshShownValue();
  if (sendCallback) onValueChanged.Raise(value_);
}

void Dropdown::SetCaptionText(TextGraphic* caption) {
  captionText_ = caption;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  TextGraphic* caption = captionText_.get();
  if (!caption) return;
  caption->SetText(value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)].text : std::string());
}

void Dropdown::Show() {
  if (!IsActive() || !IsInteractable()) return;
  expanded_ = true;
}

void Dropdown::Hide() { expanded_ = false; }

void Dropdown::SelectItem(int index) {
  // Picking the entry already chosen raises no event, but the list still closes.
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (expanded_) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
  expanded_ = false;
  Selectable::OnDisable();
}

}  // namespace Engine
