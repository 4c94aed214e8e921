#pragma once
// A value between a minimum and a maximum shown as the fill of a sliced filled image, animated with
// an ease. A companion fill-area rectangle is kept the size of the filled part (for content that
// follows the fill) and an optional handle moves to the fill's end.
//
//   bar.SetRange(0, 200);
//   bar.SetValue(50, true);                     // value() 0.25, fill set at once
//   bar.SetValue(120, true, true, [] { ... });  // animated; the callback runs at the end
//
// OnValueChanged(p) is raised at every animation step with the fill there, and once more with the
// target at the end (so an immediate set raises it twice). At most one fill animation runs: a new
// value stops the running one where it is and starts from the current fill. The animation is tied
// to the bar's object. An empty range (min = max) shows an empty fill. Main thread only.
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/images/UISlicedFilledImageView.h"

namespace Orvex::UI {

class UIProgressBar : public UIView {
 public:
  struct Range {
    float min;
    float max;
  };

  Range range() const noexcept { return {_minValue, _maxValue}; }
  // Stored only; nothing is redrawn until the next value.
  void SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
  }
  void SetDirection(FillDirection direction);
  // Without a handle image nothing changes.
  void SetHandleActive(bool isActive);
  void SetValue(float input, bool sendCallback, bool animated = false, std::function<void()> onComplete = {}) {
    CalculateFillAmount(input, sendCallback, animated, std::move(onComplete));
  }

  // ---- Template data ------------------------------------------------------------------------------
  Engine::ComponentRef<UISlicedFilledImageView> background;
  Engine::ComponentRef<UISlicedFilledImageView> fill;
  Engine::ComponentRef<Engine::RectTransform> fillArea;
  bool hasHandle = false;
  Engine::ComponentRef<UIImageView> uiImageViewHandle;
  // The last target as a fraction 0..1 of the range.
  float value = 0;

  Engine::Event<float> OnValueChanged;

  FillDirection _fillDirection = FillDirection::Right;
  float _animationDuration = 0.5f;
  Engine::Ease _animationEase = Engine::Ease::OutQuad;

 protected:
  void Set(float input, bool sendCallback = true, bool animated = false, std::function<void()> onComplete = {}) {
    CalculateFillAmount(input, sendCallback, animated, std::move(onComplete));
  }
  virtual void CalculateFillAmount(float input, bool sendCallback, bool animated, std::function<void()> onComplete);

  float _minValue = 0;
  float _maxValue = 1;

 private:
  void UpdateFillArea();
  void RecalculateFillArea();

  Engine::Tween _setFillTween;
};

}  // namespace Orvex::UI
