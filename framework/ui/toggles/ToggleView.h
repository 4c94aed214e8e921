#pragma once
// A sliding switch: the handle slides to the on end (the control's width less the handle's) or
// to 0, and the background (the toggle's target graphic) tints to the on or off colour, animated
// or at once. A change is announced twice: onWillValueChange(previous) before anything moves,
// onDidValueChange(new) when the handle has arrived. A second switch mid-way first brings the
// running movement and tint to their ends (raising that move's did-change), then starts back.
//
// Hooks: Awake = the toggle's wake handling, colour transition off, change event followed, the
// handle's ends measured; Start measures them again; OnDestroy stops following. The animations are
// linked to the control's object. Main thread only.
#include <optional>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UIToggle.h"

namespace Orvex::UI {

class ToggleView : public UIToggle {
 public:
  void SetOn();
  void SetOff();
  void Configure(bool toggledOn, bool animated, bool notify);

  float from() const noexcept { return _from; }
  float to() const noexcept { return _to; }

  Engine::ComponentRef<UIImageView> _handler;
  float _duration = 0.2f;
  Engine::Ease _ease = Engine::Ease::OutQuad;
  Engine::Color _onColor{0, 1, 0, 1};
  Engine::Color _offColor{0.5f, 0.5f, 0.5f, 1};
  bool _animated = false;
  Engine::Event<bool> onWillValueChange;
  Engine::Event<bool> onDidValueChange;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Toggle(bool toggle, bool animated, bool notify);

 private:
  void OnValueChanged(bool toggle);
  void MeasureHandleRange();

  Engine::Tween _moveHandlerTween;
  Engine::Tween _colorBackgroundTween;
  float _from = 0;
  float _to = 0;
  std::optional<Engine::Event<bool>::Token> changeToken_;
};

}  // namespace Orvex::UI
