/*
 * Awake builds a pool whose callbacks create, show and reset indicators, and Update turns an ended
 * press into a screen point, takes an indicator and starts the tween whose completion hands it
 * back. The two share only `_pool`, which stays empty until Awake has run to its end.
 */
#include "startup/effects/TapIndicatorManager.h"

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/tweening/QVTweenExtensions.h"

namespace VNT::Effects {

void TapIndicatorManager::Awake() {
  Orvex::Core::PersistentSceneSingleton<TapIndicatorManager>::Awake();
  // When the flag is set no pool is built, and Update then stops at its `_pool` check.
  if (_isDestroyed) return;
  // The manager owns the pool and the pool owns this callback, so a strong pointer here would form
  // a cycle.
  std::weak_ptr<TapIndicatorManager> weak = SharedAs<TapIndicatorManager>();
  Engine::ObjectPool<Indicator>::Options options;
  options.create = [weak]() -> Indicator {
    auto self = weak.lock();
    auto* canvas = self ? self->_rootCanvas.get() : nullptr;
    auto* indicator = self ? self->_tapIndicator.get() : nullptr;
    if (!canvas || !indicator) return nullptr;
    auto copy = Engine::Instantiate(*indicator->GetGameObject(), canvas->GetGameObject());
    return copy->GetComponent<Orvex::UI::UIImageView>();
  };
  options.onGet = [](Indicator& indicator) {
    if (indicator) indicator->GetGameObject()->SetActive(true);
  };
  options.onRelease = [](Indicator& indicator) {
    if (!indicator) return;
    indicator->GetGameObject()->SetActive(false);
    // The tween ends at scale 1.5; without this reset a reused indicator would start there and
    // show no growth.
    if (auto* rect = Engine::RectTransform::Of(indicator->GetGameObject())) rect->SetLocalScale({1, 1, 1});
  };
  options.collectionCheck = true;
  options.defaultCapacity = 5;
  options.maxSize = 10000;
  _pool.emplace(std::move(options));
}

void TapIndicatorManager::Update() {
  const int touches = Engine::Input::touchCount();
  if (!(Engine::Input::GetMouseButtonUp(0) || touches > 0) || !_pool) return;
  Engine::Vector2 point;
  if (touches == 0) {
    point = Engine::Input::mousePosition();
  } else {
    const auto touch = Engine::Input::GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Ended) return;
    point = touch.position;
  }
  // Checked before Get, so a missing canvas takes nothing out of the pool.
  auto* canvas = _rootCanvas.get();
  auto* canvasRect = canvas ? Engine::RectTransform::Of(canvas->GetGameObject()) : nullptr;
  if (!canvasRect) return;
  auto indicator = _pool->Get();
  if (!indicator) return;
  auto* rect = Engine::RectTransform::Of(indicator->GetGameObject());
  if (!rect) return;
  Engine::Vector2 local;
  Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, point, local);
  rect->SetPosition(canvasRect->TransformPoint({local.x, local.y, 0}));
  std::weak_ptr<TapIndicatorManager> weak = SharedAs<TapIndicatorManager>();
  auto tween = Orvex::UI::QVTweenExtensions::DOScale(*rect, {1.5f, 1.5f, 1.5f}, 0.35f);
  // The captured shared pointer keeps the indicator alive until the tween completes.
  tween.OnComplete([weak, indicator]() mutable {
    if (auto self = weak.lock(); self && self->_pool) self->_pool->Release(indicator);
  });
}

}  // namespace VNT::Effects
