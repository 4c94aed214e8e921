#pragma once
// An on/off selectable. A click flips isOn (when active and interactable); onValueChanged(isOn) is
// raised on every change except through SetIsOnWithoutNotify. In a ToggleGroup turning one on turns
// the others off, and one that is on cannot be turned off unless the group allows switching off.
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Event<bool> onValueChanged;

  bool isOn() const noexcept { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  std::string DumpKind() const override { return isOn_ ? "toggle on" : "toggle off"; }

 private:
  friend class ToggleGroup;
  void Set(bool value, bool sendCallback);
  void InternalToggle();
  void AttachToGroup(ToggleGroup* group);

  bool isOn_ = false;
  ComponentRef<ToggleGroup> group_;
};

}  // namespace Engine
