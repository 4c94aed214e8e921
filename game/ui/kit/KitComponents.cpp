/*
 * Ties widgets to animations, events and stored settings. Sequences are generated from their
 * controllers when needed, and missing references are skipped, so a prefab may leave optional
 * parts unset. Listeners are added on wake after the base class has run, and are removed by token
 * on destroy. Callbacks hold their component weakly and check that it still lives, because an
 * event or sequence can fire after the component has been destroyed.
 */
#include "game/ui/kit/KitComponents.h"

#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::UI {

// ---- ActivityIndicator ------------------------------------------------------------------------------

void ActivityIndicator::Awake() {
  UIActivityIndicator::Awake();
  if (Engine::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(0);
}

void ActivityIndicator::Show(bool) {
  if (Engine::CanvasGroup* group = _canvasGroup.get())
    Orvex::UI::CanvasGroupExtensions::ShowCanvasGroup(*group, true, kFadeDuration, Engine::Ease::InOutSine);
  if (_animation) _animation->Play();
}

void ActivityIndicator::Hide(bool) {
  if (Engine::CanvasGroup* group = _canvasGroup.get()) {
    // The running fade must end before alpha is set: completing a fade-in leaves the group
    // visible, and a fade left running would raise alpha again after the zero below.
    Engine::Tweening::Kill(group, true);
    group->SetAlpha(0);
  }
  if (_animation && _animation->IsPlaying()) _animation->Kill(true);
  // Runs after the animation was completed, since completing it leaves the parts in the
  // animation's end pose.
  for (Engine::RectTransform* part : _components) {
    if (part == nullptr) continue;
    part->SetLocalScale({1, 1, 1});
    part->SetLocalRotation(Engine::Quaternion::identity());
  }
}

// ---- VNT_UIProgressBar -----------------------------------------------------------------------------

void VNT_UIProgressBar::Awake() {
  UIProgressBar::Awake();
  // The event belongs to this same object, so a strong capture would make the bar keep itself
  // alive.
  std::weak_ptr<VNT_UIProgressBar> weak = SharedAs<VNT_UIProgressBar>();
  _valueToken = OnValueChanged.Add([weak](float fill) {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleOnProgressBarValueChanged(fill);
  });
}

void VNT_UIProgressBar::OnDestroy() {
  UIProgressBar::OnDestroy();
  OnValueChanged.Remove(_valueToken);
  _valueToken = 0;
}

void VNT_UIProgressBar::CalculateFillAmount(float input, bool sendCallback, bool animated, std::function<void()> onComplete) {
  // With equal bounds there is no range to work out a fill from, so the base calculation is
  // skipped.
  if (_minValue != _maxValue) {
    UIProgressBar::CalculateFillAmount(input, sendCallback, animated, std::move(onComplete));
    return;
  }
  value = _maxValue;
  if (auto* image = fill.get()) image->SetFillAmount(_maxValue);
}

void VNT_UIProgressBar::HandleOnProgressBarValueChanged(float fillAmount) {
  if (auto* image = background.get()) image->SetFillAmount(1 - fillAmount);
  Engine::UIEffectTweener* shine = _shineEffectTweener.get();
  if (shine == nullptr) return;
  // The cached fill makes the shine start on leaving zero and not on each step: for 0, 0.3, 0.6 it
  // starts at 0.3 and is not restarted at 0.6.
  if (fillAmount > 0 && _cachedFill == 0) shine->Play();
  else if (fillAmount >= 1) StopShine();
  _cachedFill = fillAmount;
}

void VNT_UIProgressBar::StopShine() {
  if (Engine::UIEffectTweener* shine = _shineEffectTweener.get()) shine->Stop();
  _cachedFill = 0;
}

// ---- FocusOnFinalRewardView ----------------------------------------------------------------------

void FocusOnFinalRewardView::SetProduct(std::shared_ptr<Orvex::Content::RewardViewModel> model) {
  if (auto* rewards = _rewardBindableView.get()) rewards->Bind(std::move(model));
  if (_initialAnimationController) {
    // Generated after the model is bound, then played and completed in the same call, so the view
    // takes the animation's end state at once instead of moving towards it.
    Engine::Sequence initial = _initialAnimationController->GenerateSequence();
    if (initial) {
      initial.Play();
      initial.Complete();
    }
  }
}

void FocusOnFinalRewardView::Update() {
  Orvex::CollectionView::UIScrollView* scroll = _scrollView.get();
  Engine::RectTransform* content = scroll != nullptr ? scroll->content.get() : nullptr;
  if (content == nullptr) return;
  const Engine::RectTransform* viewport = scroll->viewportRect();
  const double contentWidth = content->rect().width;
  // A missing viewport counts as width 0, which makes the whole content width the scroll range.
  const double viewportWidth = viewport != nullptr ? viewport->rect().width : 0;
  const double range = contentWidth - viewportWidth;
  // The content moves left as the track scrolls, so its x turns negative and is negated to give
  // the distance scrolled.
  const double scrolled = -static_cast<double>(content->anchoredPosition().x);
  // With content 1000, viewport 400 and offset 32 the limit is 568: the button shows at 500
  // scrolled and hides at 570. Content narrower than the viewport gives a negative limit, so the
  // button stays hidden at rest.
  const bool show = (range - _thresholdOffset) > scrolled;
  // Update runs each frame; without this test the animation would restart each time. The flag
  // starts false, so no disappear animation plays before the button has first shown.
  if (show == _shouldShowScrollToEndButton) return;
  _shouldShowScrollToEndButton = show;
  ToggleScrollToEndButtonVisibility(show);
}

void FocusOnFinalRewardView::ToggleScrollToEndButtonVisibility(bool show) {
  // Done before the controller check, so the opposite animation stops even when there is none to
  // replace it.
  if (_scrollToEndButtonSequence) _scrollToEndButtonSequence.Kill(false);
  const auto& controller = show ? _appearAnimationController : _disappearAnimationController;
  if (!controller) return;
  Engine::Sequence sequence = controller->GenerateSequence();
  if (!sequence) return;
  std::weak_ptr<FocusOnFinalRewardView> weak = SharedAs<FocusOnFinalRewardView>();
  // The events are raised from the sequence's start, so a change that yields no sequence raises
  // neither. The weak capture matters because this view also stores the sequence.
  sequence.OnStart([weak, show] {
    auto self = weak.lock();
    if (!self || self->isNullOrDestroyed()) return;
    if (show) self->OnAppear.Raise();
    else self->OnDisappear.Raise();
  });
  _scrollToEndButtonSequence = sequence;
  _scrollToEndButtonSequence.Play();
}

// ---- VNTPlayerPrefToggleView ------------------------------------------------------------------------

void VNTPlayerPrefToggleView::Awake() {
  VNTBasePlayerPrefView::Awake();
  if (Orvex::UI::UIToggle* toggle = component()) {
    std::weak_ptr<VNTPlayerPrefToggleView> weak = SharedAs<VNTPlayerPrefToggleView>();
    _toggleToken = toggle->onValueChanged.Add([weak](bool value) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->UpdatePlayerPrefValue(value, true);
    });
    // The listener is already attached here, so the silent setter keeps the initial value from
    // being handled as a change by the user.
    toggle->SetIsOnWithoutNotify(GetPlayerPrefValue());
  }
}

void VNTPlayerPrefToggleView::OnDestroy() {
  VNTBasePlayerPrefView::OnDestroy();
  if (Orvex::UI::UIToggle* toggle = component(); toggle && _toggleToken) toggle->onValueChanged.Remove(_toggleToken);
  _toggleToken = 0;
}

bool VNTPlayerPrefToggleView::GetPlayerPrefValue() {
  // Checking for the key separates a stored false from a value that was never stored; only the
  // latter takes the default.
  if (!_playerPrefWrapper || !_playerPrefWrapper->HasKey(_playerPrefKey)) return _defaultValue;
  return _playerPrefWrapper->GetBool(_playerPrefKey);
}

void VNTPlayerPrefToggleView::SetPlayerPrefValue(bool value, bool notify) {
  // Written before the toggle changes, so a listener called by the toggle comes after the write.
  if (_playerPrefWrapper) _playerPrefWrapper->SetBool(_playerPrefKey, value);
  if (Orvex::UI::UIToggle* toggle = component()) {
    if (notify) toggle->SetIsOn(value);
    else toggle->SetIsOnWithoutNotify(value);
  }
}

}  // namespace VNT::UI
