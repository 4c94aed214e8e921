/*
 * Turns a tier-points message into a trail animation and keeps the profile content above the
 * screen while the trail flies. The base class runs the trail and raises the started and finished
 * events; this class subscribes to both and flips the sorting of one canvas and its group. Awake
 * and OnDestroy must stay a pair, because the handlers capture the view.
 */
#include "game/profile/screens/ProfileTrailTweenView.h"

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"

namespace VNT::Profile {

void ProfileTrailTweenView::Awake() {
  BaseTrailTweenView::Awake();
  _startedToken = onAnimationStarted.Add([this] { SendContentToFront(); });
  _finishedToken = onAnimationFinished.Add([this] { SendContentToBack(); });
}

void ProfileTrailTweenView::OnDestroy() {
  // Zero stands for no subscription, so a view that never woke removes nothing. Clearing both
  // tokens afterwards makes a second pass harmless.
  if (_startedToken != 0) onAnimationStarted.Remove(_startedToken);
  if (_finishedToken != 0) onAnimationFinished.Remove(_finishedToken);
  _startedToken = _finishedToken = 0;
  BaseTrailTweenView::OnDestroy();
}

void ProfileTrailTweenView::OnMessage(const Progression::TierPointsChangedMessage& message) {
  DidUpdateAmount(message.tierPointsGained, std::make_shared<Orvex::Core::Dictionary>());
}

void ProfileTrailTweenView::SendContentToFront() {
  const auto definition = navigationBarItem ? navigationBarItem->definition() : nullptr;
  if (_profileContentCanvas) {
    _profileContentCanvas->SetOverrideSorting(true);
    // Without a navigation item the layer stays as it was, but the override and order still apply.
    if (definition) _profileContentCanvas->SetSortingLayerID(definition->foregroundLayer);
    _profileContentCanvas->SetSortingOrder(100);
  }
  if (_profileContentCanvasGroup) _profileContentCanvasGroup->SetIgnoreParentGroups(true);
}

void ProfileTrailTweenView::SendContentToBack() {
  const auto definition = navigationBarItem ? navigationBarItem->definition() : nullptr;
  if (_profileContentCanvas) {
    _profileContentCanvas->SetOverrideSorting(false);
    if (definition) _profileContentCanvas->SetSortingLayerID(definition->defaultLayer);
    _profileContentCanvas->SetSortingOrder(1);
  }
  if (_profileContentCanvasGroup) _profileContentCanvasGroup->SetIgnoreParentGroups(false);
}

void ProfileTrailTweenView::AnimateAmount(std::int64_t previousValue, std::int64_t newValue, std::function<void()> onComplete) {
  // The getter and setter share this heap value, which must outlive the call because the tween
  // keeps running after it returns.
  auto value = std::make_shared<std::int64_t>(previousValue);
  auto* bar = _progressBar;
  auto tween = Engine::Tweening::To<std::int64_t>(
      [value] { return *value; },
      [value, bar](std::int64_t v) {
        *value = v;
        if (bar) bar->SetValue(static_cast<float>(v), false, false);
      },
      newValue, _amountAnimationDuration);
  if (auto* object = GetGameObject()) tween.SetLink(*object);
  tween.OnComplete([onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

}  // namespace VNT::Profile
