#pragma once
// Small components of the game's UI kit built on framework components.
//
// ActivityIndicator: transparent from wake. Show fades the canvas group in (0.2 s, in-out-sine,
//   whatever the flag) and plays the animation; Hide ends every fade on the group at its end, sets
//   alpha 0 at once, completes and kills a playing animation and puts every part back at scale 1
//   without rotation (the flag is not used either).
// VNT_UIProgressBar: an empty range (min = max) sets `value` and the fill amount to the maximum
//   (the image clamps it: 0..0 empty, 5..5 full) without tween, callback or completion. Every
//   reported fill sets the background to 1 − fill; with a shine tweener the shine starts when a
//   positive fill follows a cached 0 and stops at a fill of 1 (stopping zeroes the cache).
// FocusOnFinalRewardView: each frame the scroll-to-end button shows while the track is scrolled
//   less than (content width − viewport width − `_thresholdOffset`); a change plays the appear or
//   disappear animation (the running one is killed where it stands).
// VNTPlayerPrefToggleView: a toggle bound to a stored boolean; the user's changes are stored and
//   announced, and the toggle starts silently on the stored value (else the default).
// Main thread.
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/UIEffect.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/rewards/RewardBindings.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIToggle.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "framework/ui/progress/UIProgressBar.h"
#include "game/ui/kit/VNTBasePlayerPrefView.h"

namespace VNT::UI {

class ActivityIndicator : public Orvex::UI::UIActivityIndicator {
 public:
  static constexpr float kFadeDuration = 0.2f;

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::IAnimationSequenceController> _animation;
  Engine::ComponentRef<Engine::CanvasGroup> _canvasGroup;
  std::vector<Engine::RectTransform*> _components;

 protected:
  void Awake() override;
  void Show(bool animated) override;
  void Hide(bool animated) override;
};

class VNT_UIProgressBar : public Orvex::UI::UIProgressBar {
 public:
  float cachedFill() const noexcept { return _cachedFill; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::UIEffectTweener> _shineEffectTweener;  // optional

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CalculateFillAmount(float input, bool sendCallback, bool animated, std::function<void()> onComplete) override;

 private:
  void HandleOnProgressBarValueChanged(float fill);
  void StopShine();

  float _cachedFill = 0;
  Engine::Event<float>::Token _valueToken = 0;
};

class FocusOnFinalRewardView : public Orvex::UI::UIView {
 public:
  Orvex::UI::UIButton* button() const { return _button.get(); }
  bool showsScrollToEndButton() const noexcept { return _shouldShowScrollToEndButton; }
  void SetProduct(std::shared_ptr<Orvex::Content::RewardViewModel> model);

  Engine::Event<> OnAppear;
  Engine::Event<> OnDisappear;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
  Engine::ComponentRef<Orvex::CollectionView::UIScrollView> _scrollView;
  Engine::ComponentRef<Orvex::Content::RewardBindableView> _rewardBindableView;
  std::shared_ptr<Engine::IAnimationSequenceController> _initialAnimationController;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimationController;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearAnimationController;
  double _thresholdOffset = 32;

 protected:
  void Update() override;

 private:
  void ToggleScrollToEndButtonVisibility(bool show);

  Engine::Sequence _scrollToEndButtonSequence;
  bool _shouldShowScrollToEndButton = false;
};

class VNTPlayerPrefToggleView : public VNTBasePlayerPrefView<bool, Orvex::UI::UIToggle> {
 protected:
  void Awake() override;
  void OnDestroy() override;
  bool GetPlayerPrefValue() override;
  void SetPlayerPrefValue(bool value, bool notify) override;

 private:
  Engine::Event<bool>::Token _toggleToken = 0;
};

}  // namespace VNT::UI
