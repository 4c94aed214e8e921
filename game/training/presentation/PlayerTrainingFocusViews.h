#pragma once
// Training focus on the five-stage scale (scaled = clamp(focus × 0.05, 0, 5)): the staged bar, the
// focus statistic view, and the training centre's overall view with its focus cone.
//
//   PlayerTrainingStagedProgressBarView  SetFocus: the cone look of the stage (fill and outline
//                            enabled only with a sprite, every highlight tinted), the text
//                            floor(scaled), fill 1 from 5 up, else the fraction truncated to two
//                            decimals (single precision)
//   PlayerTrainingFocusStatView  one bar for a focus, or the players' average focus (0 for none)
//   PlayerTrainingCenterOverallView  SetRosterFocus(value, animated): the target again: nothing;
//                            animated and not the shown value: the cone plays towards it (the shown
//                            value stays); else the cone stops and the value shows at once. A
//                            negative or NaN focus counts as 0. The bonus text's argument is
//                            max(0.01, scaled) truncated to two decimals, "0" for no focus
//   PlayerTrainingCenterFocusConeAnimationView  Play queues one value change: the cone rises once
//                            (after the start delay), each change lets the effect appear, counts
//                            the shown value from where it is and shakes; after the last change the
//                            cone sinks and onFocusConeDisappear is raised. Stop drops the queue.
//
// Main thread; every sequence is linked to its view's object.
#include <cfloat>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/stats/BasePlayerStatView.h"
#include "game/players/presentation/stats/PlayerStrengthViews.h"
#include "game/training/presentation/PlayerTrainingVisualDefinitions.h"

namespace VNT::Training {

class PlayerTrainingStagedProgressBarView : public Orvex::Presentation::BaseViewControllerView {
 public:
  void SetFocus(float focus);
  // A tween of the shown focus from `start` to `end`; the caller owns and plays it.
  Engine::Tween GenerateFocusGainTween(float start, float end, float duration);

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<PlayerTrainingConeVisualDefinitionCollection> playerTrainingConeVisualDefinitionCollection;
  Engine::ComponentRef<Orvex::UI::UIImageView> _fillImage;
  Engine::ComponentRef<Orvex::UI::UIImageView> _outlineImage;
  std::vector<Engine::ComponentRef<Orvex::UI::UIImageView>> _highlights;
  Engine::ComponentRef<Orvex::UI::UITextView> _focusTextView;  // optional
  Engine::Ease _focusGainEasing = Engine::Ease::Linear;
};

class PlayerTrainingFocusStatView : public UI::BasePlayerStatView {
 public:
  void Configure(float focus);
  void Configure(const UI::UserPlayerViewModels& players) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerTrainingStagedProgressBarView> _progressBar;
};

class PlayerTrainingCenterFocusConeAnimationView : public Orvex::UI::BaseView {
 public:
  void Play(float averageRosterFocus);
  void Stop();
  void SetCurrentFocus(float currentFocus) { _currentFocus = currentFocus; }
  float currentFocus() const noexcept { return _currentFocus; }
  bool isAnimating() const noexcept { return _isAnimating; }
  std::size_t queuedIncreases() const noexcept { return _focusConeIncreaseSequences.size(); }

  Engine::Event<float>& onFocusValueUpdated() noexcept { return _onFocusValueUpdated; }
  Engine::Event<>& onFocusConeDisappear() noexcept { return _onFocusConeDisappear; }

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::IAnimationSequenceController> _scaleUpAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _effectAppearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _effectShakeAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _effectDisappearAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _scaleDownAnimation;
  float _overallFocusBonusAnimationDuration = 1.0f;
  float _overallFocusBonusAnimationStartDelay = 6.25f;

 protected:
  void OnDestroy() override;

 private:
  void AppearEffect();
  Engine::Sequence GenerateFocusValueIncreaseSequence(float value);
  Engine::Sequence GenerateFocusShakeSequence();
  void DisappearIfDone();
  // The controller's sequence, or an empty paused one without a controller.
  static Engine::Sequence SequenceOf(const std::shared_ptr<Engine::IAnimationSequenceController>& controller);

  bool _isAnimating = false;
  bool _hasEffectAppeared = false;
  float _currentFocus = 0;
  std::vector<Engine::Sequence> _focusConeIncreaseSequences;
  Engine::Sequence _scaleUpSequence, _effectAppearSequence, _effectShakeSequence, _effectDisappearSequence, _scaleDownSequence,
      _valueIncreaseSequence;
  Engine::Event<float> _onFocusValueUpdated;
  Engine::Event<> _onFocusConeDisappear;
};

class PlayerTrainingCenterOverallView : public Orvex::UI::BaseView {
 public:
  void SetRosterStrength(float averageRosterStrength);
  void SetRosterFocus(float averageRosterFocus, bool animated);
  // Shows a roster focus at once; also follows the cone's counted value.
  void SetRosterFocus(float averageRosterFocus);
  static float GetFormattedRosterFocusBonus(float averageRosterFocus);

  float currentTotalRosterFocus() const noexcept { return _currentTotalRosterFocus; }
  float targetTotalRosterFocus() const noexcept { return _targetTotalRosterFocus; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<PlayerTrainingCenterFocusConeAnimationView> playerTrainingCenterFocusConeAnimationView;
  Engine::ComponentRef<UI::RosterStrengthStatView> _overallRosterStrengthView;
  Engine::ComponentRef<PlayerTrainingFocusStatView> _overallRosterFocusView;
  Engine::ComponentRef<Orvex::UI::UITextView> _overallFocusBonusTextView;
  Engine::LocalizedString _overallFocusBonusTextLocalizedString;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void HandleOnFocusConeDisappear();

  float _currentTotalRosterFocus = FLT_MAX;
  float _targetTotalRosterFocus = FLT_MAX;
  std::optional<Engine::Event<float>::Token> _valueToken;
  std::optional<Engine::Event<>::Token> _disappearToken;
};

}  // namespace VNT::Training
