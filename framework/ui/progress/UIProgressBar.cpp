/*
 * Turns an input value into a fill fraction and moves the fill image there with a tween. Each step
 * sets the image's fill, resizes the fill area from it and optionally raises OnValueChanged; an
 * immediate set builds the same tween and completes it on the spot. The handle follows at the end
 * of the frame through a coroutine. The delayed callbacks hold the bar weakly and check that it
 * still exists.
 */
#include "framework/ui/progress/UIProgressBar.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace Orvex::UI {

void UIProgressBar::CalculateFillAmount(float input, bool sendCallback, bool animated,
                                        std::function<void()> onComplete) {
  // With a range of 10 to 30, input 15 gives 5 / 20 = 0.25, and input 40 is clamped to 20 / 20 =
  // 1. The member holds this target at once, while an animated fill is still on its way.
  float span = std::abs(_maxValue - _minValue);
  // An empty range has no fraction; it shows an empty fill instead of 0 / 0.
  value = span > 0 ? std::clamp(input - _minValue, 0.0f, span) / span : 0.0f;

  // Stopped before the current fill is read below, so two tweens never drive the image together.
  _setFillTween.Kill();

  std::weak_ptr<UIProgressBar> weak = SharedAs<UIProgressBar>();
  float start = fill ? fill->fillAmount() : 0.0f;
  float target = value;
  auto tween = Engine::Tweening::To<float>(
      [start] { return start; },
      [weak, sendCallback](float p) {
        auto bar = weak.lock();
        if (!bar || bar->isNullOrDestroyed()) return;
        if (std::isnan(p)) p = 0;
        // The fill is set first because UpdateFillArea reads it back from the image.
        if (auto* image = bar->fill.get()) image->SetFillAmount(p);
        bar->UpdateFillArea();
        if (sendCallback) bar->OnValueChanged.Raise(p);
      },
      target, _animationDuration);
  tween.SetEase(_animationEase);
  if (auto* object = GetGameObject()) tween.SetLink(*object);
  tween.OnComplete([weak, sendCallback, target, onComplete = std::move(onComplete)] {
    auto bar = weak.lock();
    // Only the event needs a living bar; onComplete runs even if the bar is gone.
    if (bar && !bar->isNullOrDestroyed() && sendCallback) bar->OnValueChanged.Raise(target);
    if (onComplete) onComplete();
  });
  _setFillTween = tween;
  if (!animated) _setFillTween.Complete();
}

void UIProgressBar::SetDirection(FillDirection direction) {
  _fillDirection = direction;
  if (auto* image = fill.get()) image->SetFillDirection(direction);
  RecalculateFillArea();
}

void UIProgressBar::SetHandleActive(bool isActive) {
  auto* handle = uiImageViewHandle.get();
  if (!handle) return;
  hasHandle = isActive;
  if (auto* object = handle->GetGameObject()) object->SetActive(isActive);
}

void UIProgressBar::UpdateFillArea() {
  RecalculateFillArea();
  if (!hasHandle || isNullOrDestroyed()) return;
  auto self = SharedAs<UIProgressBar>();
  std::weak_ptr<UIProgressBar> weak = self;
  // The fill is read when the coroutine runs, not when it is started, so several updates in one
  // frame all place the handle by the latest fill: width 300 and fill 0.5 give x = 150.
  StartCoroutine(Core::Extensions::RunAtEndOfFrame(self, [weak] {
    auto bar = weak.lock();
    if (!bar || bar->isNullOrDestroyed()) return;
    auto* handle = bar->uiImageViewHandle.get();
    auto* image = bar->fill.get();
    if (!handle || !image) return;
    auto& t = handle->rectTransform();
    Engine::Vector2 position = t.anchoredPosition();
    position.x = bar->rectTransform().rect().width * image->fillAmount();
    t.SetAnchoredPosition(position);
  }));
}

void UIProgressBar::RecalculateFillArea() {
  auto* area = fillArea.get();
  auto* image = fill.get();
  if (!area || !image) return;
  Engine::Rect r = image->rectTransform()->rect();
  float f = image->fillAmount();
  using Edge = Engine::RectTransform::Edge;
  // Each case pins the area to the edge its fill starts from and scales only the size along the
  // fill. For Right, an image 200 wide with fill 0.25 gives an area 50 wide from the left.
  switch (_fillDirection) {
    case FillDirection::Right:
      area->SetAnchorMin({0, 0});
      area->SetAnchorMax({0, 1});
      area->SetPivot({0, 0.5f});
      area->SetInsetAndSizeFromParentEdge(Edge::Top, 0, r.height);
      area->SetInsetAndSizeFromParentEdge(Edge::Left, 0, r.width * f);
      break;
    case FillDirection::Left:
      area->SetAnchorMin({1, 0});
      area->SetAnchorMax({1, 1});
      area->SetPivot({1, 0.5f});
      area->SetOffsetMin({0, 0});
      area->SetOffsetMax({0, 0});
      area->SetInsetAndSizeFromParentEdge(Edge::Top, 0, r.height);
      area->SetInsetAndSizeFromParentEdge(Edge::Right, 0, r.width * f);
      break;
    case FillDirection::Up:
      area->SetAnchorMin({0, 0});
      area->SetAnchorMax({1, 0});
      area->SetPivot({0.5f, 0});
      area->SetInsetAndSizeFromParentEdge(Edge::Left, 0, r.width);
      area->SetInsetAndSizeFromParentEdge(Edge::Bottom, 0, r.height * f);
      break;
    case FillDirection::Down:
      area->SetAnchorMin({0, 1});
      area->SetAnchorMax({1, 1});
      area->SetPivot({0.5f, 1});
      area->SetInsetAndSizeFromParentEdge(Edge::Left, 0, r.width);
      area->SetInsetAndSizeFromParentEdge(Edge::Top, 0, r.height * f);
      break;
  }
}

}  // namespace Orvex::UI
