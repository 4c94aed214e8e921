#pragma once
// A check box: one image swapped between the checked sprite (the toggle's selected-state sprite)
// and the unchecked one (its disabled-state sprite). A change is announced twice:
// onWillValueChange(previous) before the image changes, onDidValueChange(new) after.
//
//   box->Configure(settings.audio, false, false);   // from stored settings: no events
//
// Hooks: Awake = the toggle's wake handling, then its change event is followed. Main thread only.
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UIToggle.h"

namespace Orvex::UI {

class CheckBoxView : public UIToggle {
 public:
  void SetOn();
  void SetOff();
  // With `notify` the state goes through the toggle (full change handling when it changes);
  // without, it is set and shown silently.
  void Configure(bool toggledOn, bool animated, bool notify);

  Engine::Event<bool> onWillValueChange;
  Engine::Event<bool> onDidValueChange;
  bool _animated = false;  // stored only: the box never animates
  Engine::ComponentRef<UIImageView> _targetImageVIew;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void Toggle(bool toggle, bool animated, bool notify);

 private:
  void OnValueChanged(bool toggle);
  std::optional<Engine::Event<bool>::Token> changeToken_;
};

}  // namespace Orvex::UI
