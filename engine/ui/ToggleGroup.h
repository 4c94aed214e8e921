#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one (from the
// group's start on: the first registered toggle is turned on when none is).
#include <vector>

#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other) : UIBehaviour(other), allowSwitchOff(other.allowSwitchOff) {}
  ~ToggleGroup() override;

  bool allowSwitchOff = false;

  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  // Turns every other toggle off (notifying them when `sendCallback`).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  void EnsureValidState();
  const std::vector<Toggle*>& toggles() const noexcept { return toggles_; }

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace Engine
