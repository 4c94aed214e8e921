#pragma once
// Press feedback for any selectable control: it shrinks slightly while pressed and springs back
// when released.
//   Press (pointer down): nothing while the control is not interactable; a press tween still
//     running is completed at once; then the object scales to the relative press scale
//     b + (1 − b) × d_rect / d_screen (b = _scaleOutBaseFactor), an absolute scale.
//   Release (pointer up, pointer exit; also when not interactable): a running tween is killed
//     where it stands; then the scale returns to _originalScale.
// _originalScale is the object's scale when it woke; a later change of the scale by other code is
// undone by the next release. Tweens are tied to the object. Main thread only.
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/base/Vector3.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/components/UIView.h"

namespace Orvex::UI {

class SelectableInteractionAnimation : public UIView,
                                       public Engine::IPointerDownHandler,
                                       public Engine::IPointerUpHandler,
                                       public Engine::IPointerExitHandler {
 public:
  void PlayScaleOutAnimation();
  void PlayScaleInAnimation();

  void OnPointerDown(Engine::PointerEventData&) override { PlayScaleOutAnimation(); }
  void OnPointerUp(Engine::PointerEventData&) override { PlayScaleInAnimation(); }
  void OnPointerExit(Engine::PointerEventData&) override { PlayScaleInAnimation(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::Selectable> _selectable;
  float _scaleInDuration = 0.15f;
  Engine::Ease _scaleInEase = Engine::Ease::InBack;
  float _scaleOutDuration = 0.15f;
  float _scaleOutBaseFactor = 0.95f;
  Engine::Ease _scaleOutEase = Engine::Ease::OutBack;

 protected:
  void Awake() override;

 private:
  Engine::Tween _scaleTween;
  Engine::Vector3 _originalScale{1, 1, 1};
};

}  // namespace Orvex::UI
