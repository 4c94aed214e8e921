/*
 * Shows a toggle's state as a swapped sprite or a sliding, tinted switch, and turns the toggle's
 * single change event into a will-change and a did-change event. SetOn, SetOff and a notifying
 * Configure go through SetIsOn, whose onValueChanged leads to OnValueChanged and then Toggle. A
 * silent Configure calls Toggle directly. Both views follow onValueChanged from Awake to
 * OnDestroy.
 */
#include <cmath>
#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/toggles/CheckBoxView.h"
#include "framework/ui/toggles/ToggleView.h"

namespace Orvex::UI {

using Core::Extensions::SafeInvoke;

// ---- CheckBoxView ------------------------------------------------------------------------------

void CheckBoxView::Awake() {
  UIToggle::Awake();
  changeToken_ = onValueChanged.Add([this](bool toggle) { OnValueChanged(toggle); });
}

void CheckBoxView::OnDestroy() {
  // The listener holds a raw `this`, so it must be removed before the view goes. The token is
  // empty if Awake never ran.
  if (changeToken_) onValueChanged.Remove(*changeToken_);
  changeToken_.reset();
  UIToggle::OnDestroy();
}

void CheckBoxView::SetOn() {
  if (!isOn()) SetIsOn(true);
}
void CheckBoxView::SetOff() {
  if (isOn()) SetIsOn(false);
}

void CheckBoxView::Configure(bool toggledOn, bool animated, bool notify) {
  if (notify) {
    SetIsOn(toggledOn);
  } else {
    SetIsOnWithoutNotify(toggledOn);
    // Setting the state without notifying raises no onValueChanged, so the image has to be updated
    // by hand here.
    Toggle(toggledOn, false, false);
  }
  _animated = animated;
}

void CheckBoxView::OnValueChanged(bool toggle) {
  // The toggle already holds the new state at this point; with two states, the previous one is its
  // negation.
  SafeInvoke(&onWillValueChange, !toggle);
  Toggle(toggle, false, true);
}

void CheckBoxView::Toggle(bool toggle, bool /*animated*/, bool notify) {
  if (auto* image = _targetImageVIew.get())
    image->SetSprite(toggle ? spriteState().selectedSprite : spriteState().disabledSprite);
  if (notify) SafeInvoke(&onDidValueChange, toggle);
}

// ---- ToggleView --------------------------------------------------------------------------------

void ToggleView::Awake() {
  UIToggle::Awake();
  // Toggle tints the target graphic itself, and the toggle's own state transition would work on
  // the same graphic.
  SetTransition(Transition::None);
  changeToken_ = onValueChanged.Add([this](bool toggle) { OnValueChanged(toggle); });
  MeasureHandleRange();
}

void ToggleView::Start() {
  UIToggle::Start();
  MeasureHandleRange();
}

void ToggleView::OnDestroy() {
  if (changeToken_) onValueChanged.Remove(*changeToken_);
  changeToken_.reset();
  UIToggle::OnDestroy();
}

void ToggleView::MeasureHandleRange() {
  _from = 0;
  auto* handle = _handler.get();
  // The handle travels the free width: a control 100 wide with a handle 40 wide gives _to = 60.
  // Without a handle both ends are 0. Start repeats the measurement because sizes can still change
  // after Awake.
  _to = handle ? rectTransform().sizeDelta().x - handle->rectTransform().sizeDelta().x : 0;
}

void ToggleView::SetOn() {
  if (!isOn()) SetIsOn(true);
}
void ToggleView::SetOff() {
  if (isOn()) SetIsOn(false);
}

void ToggleView::Configure(bool toggledOn, bool animated, bool notify) {
  if (notify) {
    SetIsOn(toggledOn);
  } else {
    SetIsOnWithoutNotify(toggledOn);
    Toggle(toggledOn, animated, false);
  }
  _animated = animated;
}

void ToggleView::OnValueChanged(bool toggle) {
  SafeInvoke(&onWillValueChange, !toggle);
  Toggle(toggle, _animated, true);
}

void ToggleView::Toggle(bool toggle, bool animated, bool notify) {
  // Completing first raises the running move's did-change before the reverse starts.
  if (_moveHandlerTween) _moveHandlerTween.Kill(true);
  if (_colorBackgroundTween) _colorBackgroundTween.Kill(true);
  // A change without animation uses the same tweens with duration 0, so the end values and the
  // did-change event have a single path.
  const float duration = animated ? _duration : 0;
  std::weak_ptr<Engine::Object> weak = weak_from_this();
  auto owner = GameObjectPtr();

  if (auto* handle = _handler.get()) {
    Engine::ComponentRef<UIImageView> handleRef = handle;
    auto move = Engine::Tweening::To<float>(
        [handleRef] { return handleRef ? handleRef->rectTransform().anchoredPosition().x : 0.f; },
        [handleRef](float x) {
          // The tween can outlive the handle, so the reference is checked at each step.
          if (!handleRef) return;
          auto& rect = handleRef->rectTransform();
          // Rounding keeps the handle on whole units while it slides, so 37.6 becomes 38. The y
          // position is left as it was.
          rect.SetAnchoredPosition({std::round(x), rect.anchoredPosition().y});
        },
        toggle ? _to : _from, duration);
    move.SetEase(_ease);
    if (owner) move.SetLink(*owner);
    if (notify)
      move.OnComplete([this, weak, toggle] {
        // The callback uses a raw `this`; the weak pointer keeps it from raising the event on a
        // view that is gone.
        if (weak.lock()) SafeInvoke(&onDidValueChange, toggle);
      });
    // The handle is kept so that the next Toggle can complete this move before starting its own.
    _moveHandlerTween = move;
  }
  if (auto* background = targetGraphic()) {
    Engine::ComponentRef<Engine::Graphic> backgroundRef = background;
    auto tint = Engine::Tweening::To<Engine::Color>(
        [backgroundRef] { return backgroundRef ? backgroundRef->color() : Engine::Color{}; },
        [backgroundRef](Engine::Color c) {
          if (backgroundRef) backgroundRef->SetColor(c);
        },
        toggle ? _onColor : _offColor, duration);
    tint.SetEase(_ease);
    if (owner) tint.SetLink(*owner);
    _colorBackgroundTween = tint;
  }
}

}  // namespace Orvex::UI
