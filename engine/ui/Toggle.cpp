/*
 * Keeps toggles and their group consistent. Active toggles register with the group and leave it
 * when disabled or destroyed. A state change goes through Set, which tells the group when a toggle
 * is on; the group then switches the others off, and those calls re-enter Set on each of them,
 * where the group's rule decides whether going off is accepted.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::AttachToGroup(ToggleGroup* group) {
  if (group_ && group_.get() != group) group_->UnregisterToggle(this);
  group_ = group;
  // An inactive toggle only remembers its group; OnEnable comes back through here to register it.
  if (group_ && IsActive()) group_->RegisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  AttachToGroup(group);
  if (group_ && isOn_ && IsActive()) group_->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is asked: when A turns on, B's nested Set(false) finds the registered
  // A on through AnyTogglesOn and may go off.
  isOn_ = value;
  if (group_ && group_->IsActive() && IsActive()) {
    // The last one on stays on unless the group allows none.
    if (isOn_ || (!group_->AnyTogglesOn() && !group_->allowSwitchOff)) {
      isOn_ = true;
      group_->NotifyToggleOn(this, sendCallback);
    }
  }
  // A refused switch-off has set isOn_ back to true, which differs from value, so no change is
  // raised.
  if (sendCallback && isOn_ == value) onValueChanged.Raise(isOn_);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetGroup(group_.get());
}

void Toggle::OnDisable() {
  // group_ is kept, so OnEnable can rejoin the same group.
  if (group_) group_->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::OnDestroy() {
  if (group_) group_->UnregisterToggle(this);
  group_ = nullptr;
}

ToggleGroup::~ToggleGroup() {
  for (Toggle* toggle : toggles_) toggle->group_ = nullptr;
}


void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Iterates a copy, because a callback may register or unregister toggles and invalidate
  // iterators into toggles_.
  const auto toggles = toggles_;
  for (Toggle* other : toggles) {
    if (other == toggle) continue;
    if (sendCallback) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_)
    if (t->isOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff;
  // Without this, Set would turn the last toggle straight back on; the group's own value returns
  // after the loop.
  allowSwitchOff = true;
  const auto toggles = toggles_;
  for (Toggle* t : toggles) {
    if (sendCallback) {
      t->SetIsOn(false);
    } else {
      t->SetIsOnWithoutNotify(false);
    }
  }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
    toggles_.front()->SetIsOn(true);
    NotifyToggleOn(toggles_.front());
  }
  // With several on, the earliest registered stays: if B and C are on in that order, C goes off.
  const auto on = ActiveToggles();
  if (on.size() > 1) {
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : on)
      if (t != first) t->SetIsOn(false);
  }
}

}  // namespace Engine
