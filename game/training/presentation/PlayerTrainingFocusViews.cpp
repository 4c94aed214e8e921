/*
 * Shows training focus as a staged bar and text, and animates changes of the roster's focus
 * through the cone. The overall view decides whether a new value shows at once or goes to the
 * cone's Play. The cone then counts from its own value to the target and raises each step as an
 * event, which comes back to the overall view and on through the statistic view to the bar. When
 * the last queued change is done, a second event makes the overall view show the exact target.
 */
#include "game/training/presentation/PlayerTrainingFocusViews.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"
#include "game/training/presentation/ShownText.h"

namespace VNT::Training {

namespace {

// Cut (not rounded) to two decimals, in single precision.
float TruncateToHundredths(float value) { return std::trunc(value * 100.0f) / 100.0f; }

// Approximately equal: within a millionth of the larger magnitude, or a minute amount near zero.
bool Approximately(float a, float b) {
  // The tolerance grows with the values: around 50 it is 0.00005. The epsilon term takes over near
  // zero, where the relative part would shrink to nothing.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8.0f);
}

// A negative or undefined focus shows as none.
float Sanitized(float focus) { return std::isnan(focus) || focus < 0 ? 0.0f : focus; }

void Link(Engine::Tween& tween, const Engine::Component& owner) {
  if (auto* object = owner.GetGameObject()) tween.SetLink(*object);
}

}  // namespace

// ---- Staged bar ---------------------------------------------------------------------------------

void PlayerTrainingStagedProgressBarView::SetFocus(float focus) {
  // Focus 45 scales to 2.25, so the text reads 2 and the fill is 0.25. Stage look, text and fill
  // all come from this one scaled value, so they cannot disagree.
  const float scaled = PlayerTrainingFocusConversionCalculator::GetScaledFocus(focus);
  const auto definition =
      playerTrainingConeVisualDefinitionCollection ? playerTrainingConeVisualDefinitionCollection->GetByFocus(scaled) : nullptr;
  const SpritePtr fill = definition ? definition->fillImage : nullptr;
  const SpritePtr outline = definition ? definition->outlineImage : nullptr;
  if (auto* image = _fillImage.get()) {
    image->SetSprite(fill);
    image->SetEnabled(fill != nullptr);
  }
  if (auto* image = _outlineImage.get()) {
    image->SetSprite(outline);
    image->SetEnabled(outline != nullptr);
  }
  // Without a definition the highlights keep their last colour, whereas fill and outline are
  // switched off.
  if (definition)
    for (auto& highlight : _highlights)
      if (auto* image = highlight.get()) image->SetColor(definition->highlightColor);
  if (auto* text = _focusTextView.get()) {
    // Written on every step of a count: formatted in place, compared before it is set.
    char digits[16];
    // to_chars writes no terminating zero, so the length has to come from the returned end
    // pointer.
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<int>(std::floor(scaled)));
    ShowText(*text, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
  }
  // At the top of the scale the fraction would be 0 and the bar would look empty, so 5 and above
  // is drawn full.
  if (auto* image = _fillImage.get()) image->SetFillAmount(scaled >= 5.0f ? 1.0f : TruncateToHundredths(scaled - std::floor(scaled)));
}

// The running value lives in a shared float held by both lambdas, so the tween can outlast this
// call. The bar is reached through a ComponentRef and skipped once it is gone. Returned paused:
// nothing moves until the caller plays it.
Engine::Tween PlayerTrainingStagedProgressBarView::GenerateFocusGainTween(float start, float end, float duration) {
  auto shown = std::make_shared<float>(start);
  Engine::ComponentRef<PlayerTrainingStagedProgressBarView> self(this);
  Engine::Tween tween = Engine::Tweening::To<float>([shown] { return *shown; },
                                                    [shown, self](float value) {
                                                      *shown = value;
                                                      if (auto* bar = self.get()) bar->SetFocus(value);
                                                    },
                                                    end, duration);
  tween.SetEase(_focusGainEasing);
  Link(tween, *this);
  tween.Pause();
  return tween;
}

// ---- Statistic view -----------------------------------------------------------------------------

void PlayerTrainingFocusStatView::Configure(float focus) {
  if (auto* bar = _progressBar.get()) bar->SetFocus(focus);
}

void PlayerTrainingFocusStatView::Configure(const UI::UserPlayerViewModels& players) {
  Configure(PlayerTrainingFocusConversionCalculator::GetAverageFocus(&players));
}

// ---- Focus cone ---------------------------------------------------------------------------------

Engine::Sequence PlayerTrainingCenterFocusConeAnimationView::SequenceOf(const std::shared_ptr<Engine::IAnimationSequenceController>& controller) {
  // The empty sequence lets callers delay, play or kill the result without checking whether a
  // controller was set.
  if (controller) return controller->GenerateSequence();
  auto empty = Engine::Tweening::Sequence();
  empty.Pause();
  return empty;
}

// Only the first call of a run raises the cone; calls made while it is up just queue another
// change. With the default delay of 6.25 s and duration of 1 s, a change queued at 0 s counts from
// 6.25 s to 7.25 s. One queued at 0.5 s takes over the count at 6.75 s, and the cone sinks after
// that one ends at 7.75 s.
void PlayerTrainingCenterFocusConeAnimationView::Play(float averageRosterFocus) {
  if (!_isAnimating) {
    _isAnimating = true;
    _scaleDownSequence.Kill(false);
    _scaleUpSequence.Kill(false);
    _scaleUpSequence = SequenceOf(_scaleUpAnimation);
    _scaleUpSequence.SetDelay(_overallFocusBonusAnimationStartDelay);
    _scaleUpSequence.Play();
  }
  Engine::ComponentRef<PlayerTrainingCenterFocusConeAnimationView> self(this);
  auto increase = Engine::Tweening::Sequence();
  increase.AppendCallback([self] {
    if (auto* cone = self.get()) cone->AppearEffect();
  });
  // Built when the change starts, so its count runs from the value shown by then.
  increase.AppendCallback([self, averageRosterFocus] {
    if (auto* cone = self.get()) {
      cone->GenerateFocusValueIncreaseSequence(averageRosterFocus).Play();
      cone->GenerateFocusShakeSequence().Play();
    }
  });
  // The count and the shake run as separate sequences, so this interval keeps the change open for
  // as long as the count takes. Without it the completion callback would come at once and could
  // sink the cone mid-count.
  increase.AppendInterval(_overallFocusBonusAnimationDuration);
  increase.OnComplete([self] {
    if (auto* cone = self.get()) cone->DisappearIfDone();
  });
  increase.SetDelay(_overallFocusBonusAnimationStartDelay);
  Link(increase, *this);
  increase.Play();
  _focusConeIncreaseSequences.push_back(increase);
}

void PlayerTrainingCenterFocusConeAnimationView::AppearEffect() {
  // Several queued changes share one appearance; the flag is cleared again when the cone sinks.
  if (_hasEffectAppeared) return;
  _hasEffectAppeared = true;
  _effectAppearSequence.Kill(false);
  _effectAppearSequence = SequenceOf(_effectAppearAnimation);
  _effectAppearSequence.Play();
}

Engine::Sequence PlayerTrainingCenterFocusConeAnimationView::GenerateFocusValueIncreaseSequence(float value) {
  // Killed without completing, so the shown value stays where it was. If a count from 20 to 40 is
  // cut off at 30 by a new target of 60, the next one runs from 30 to 60 over the full duration.
  _valueIncreaseSequence.Kill(false);
  Engine::ComponentRef<PlayerTrainingCenterFocusConeAnimationView> self(this);
  auto counted = Engine::Tweening::To<float>(
      [self] { return self.get() ? self.get()->_currentFocus : 0.0f; },
      [self](float shown) {
        auto* cone = self.get();
        if (!cone) return;
        cone->_currentFocus = shown;
        // The stored value is updated before the event, so a listener that reads currentFocus sees
        // the same number it is handed.
        cone->_onFocusValueUpdated.Raise(shown);
      },
      value, _overallFocusBonusAnimationDuration);
  counted.SetEase(Engine::Ease::Linear);
  _valueIncreaseSequence = Engine::Tweening::Sequence();
  _valueIncreaseSequence.Append(counted);
  _valueIncreaseSequence.SetEase(Engine::Ease::Linear);
  Link(_valueIncreaseSequence, *this);
  _valueIncreaseSequence.Pause();
  return _valueIncreaseSequence;
}

Engine::Sequence PlayerTrainingCenterFocusConeAnimationView::GenerateFocusShakeSequence() {
  // Unlike the count, a running shake is first brought to its end state, so the next one does not
  // start from a half-shaken pose.
  _effectShakeSequence.Complete();
  _effectShakeSequence.Kill(false);
  _effectShakeSequence = SequenceOf(_effectShakeAnimation);
  return _effectShakeSequence;
}

void PlayerTrainingCenterFocusConeAnimationView::DisappearIfDone() {
  // Each queued change calls this on completion, but a later one that is still playing keeps the
  // cone up. Finished sequences remain in the list until the last change gets past this check.
  for (const auto& queued : _focusConeIncreaseSequences)
    if (queued.IsActive() && queued.IsPlaying() && !queued.IsComplete()) return;
  Stop();
  _isAnimating = false;
  _hasEffectAppeared = false;
  _effectShakeSequence.Kill(false);
  _effectAppearSequence.Complete();
  _effectAppearSequence.Kill(false);
  _scaleDownSequence.Kill(false);
  _scaleDownSequence = SequenceOf(_scaleDownAnimation);
  _scaleDownSequence.Play();
  _effectDisappearSequence.Kill(false);
  _effectDisappearSequence = SequenceOf(_effectDisappearAnimation);
  _effectDisappearSequence.Play();
  // Raised last, with the flags already reset, so a listener that calls Play starts a new rise
  // instead of joining the finished run.
  _onFocusConeDisappear.Raise();
}

void PlayerTrainingCenterFocusConeAnimationView::Stop() {
  // The list is emptied before the first kill, so it never holds sequences that are already
  // killed.
  auto queued = std::move(_focusConeIncreaseSequences);
  _focusConeIncreaseSequences.clear();
  for (auto& sequence : queued) sequence.Kill(false);
}

void PlayerTrainingCenterFocusConeAnimationView::OnDestroy() {
  Stop();
  // Stop covers the queue alone; the sequences kept in fields are killed here, before the base
  // class is torn down.
  for (auto* sequence : {&_scaleUpSequence, &_effectAppearSequence, &_effectShakeSequence, &_effectDisappearSequence, &_scaleDownSequence,
                         &_valueIncreaseSequence})
    sequence->Kill(false);
  BaseView::OnDestroy();
}

// ---- Overall view -------------------------------------------------------------------------------

void PlayerTrainingCenterOverallView::Awake() {
  BaseView::Awake();
  auto* cone = playerTrainingCenterFocusConeAnimationView.get();
  if (!cone) return;
  Engine::ComponentRef<PlayerTrainingCenterOverallView> self(this);
  // Counted values go to the one-argument overload, which only draws. The two-argument one would
  // take each step for a new target and stop the cone.
  _valueToken = cone->onFocusValueUpdated().Add([self](float shown) {
    if (auto* view = self.get()) view->SetRosterFocus(shown);
  });
  _disappearToken = cone->onFocusConeDisappear().Add([self] {
    if (auto* view = self.get()) view->HandleOnFocusConeDisappear();
  });
}

void PlayerTrainingCenterOverallView::OnDestroy() {
  // The cone is a separate component that may still be alive, so the handlers are taken off its
  // events by token.
  if (auto* cone = playerTrainingCenterFocusConeAnimationView.get()) {
    if (_valueToken) cone->onFocusValueUpdated().Remove(*_valueToken);
    if (_disappearToken) cone->onFocusConeDisappear().Remove(*_disappearToken);
  }
  _valueToken.reset();
  _disappearToken.reset();
  BaseView::OnDestroy();
}

void PlayerTrainingCenterOverallView::SetRosterStrength(float averageRosterStrength) {
  if (auto* strength = _overallRosterStrengthView.get()) strength->Configure(static_cast<double>(averageRosterStrength));
}

void PlayerTrainingCenterOverallView::SetRosterFocus(float averageRosterFocus, bool animated) {
  const float value = Sanitized(averageRosterFocus);
  // Compared with the target, not the shown value, so repeating a target while the cone still
  // counts towards it queues nothing. Both fields start at FLT_MAX, so the first real value gets
  // through.
  if (Approximately(value, _targetTotalRosterFocus)) return;
  auto* cone = playerTrainingCenterFocusConeAnimationView.get();
  if (animated && cone && !Approximately(value, _currentTotalRosterFocus)) {
    _targetTotalRosterFocus = value;
    cone->Play(value);
    return;
  }
  if (cone) cone->Stop();
  _currentTotalRosterFocus = value;
  _targetTotalRosterFocus = value;
  // Gives the cone its starting point, so the next animated change counts from the value now on
  // screen.
  if (cone) cone->SetCurrentFocus(value);
  SetRosterFocus(value);
}

void PlayerTrainingCenterOverallView::SetRosterFocus(float averageRosterFocus) {
  const float value = Sanitized(averageRosterFocus);
  if (auto* focus = _overallRosterFocusView.get()) focus->Configure(value);
  // Focus 45 gives a bonus of 2.25. Focus 0.1 scales to 0.005, which truncation would turn into 0,
  // so the helper lifts it to 0.01 first.
  const float bonus = TruncateToHundredths(GetFormattedRosterFocusBonus(value));
  if (auto* text = _overallFocusBonusTextView.get())
    text->SetText(_overallFocusBonusTextLocalizedString.GetLocalizedString({Engine::FormatArg(Engine::Format("{0}", {bonus}))}));
}

float PlayerTrainingCenterOverallView::GetFormattedRosterFocusBonus(float averageRosterFocus) {
  // Must come before the minimum, or a roster with no focus at all would show a bonus of 0.01.
  if (averageRosterFocus == 0.0f) return 0.0f;
  return std::max(0.01f, PlayerTrainingFocusConversionCalculator::GetScaledFocus(averageRosterFocus));
}

void PlayerTrainingCenterOverallView::HandleOnFocusConeDisappear() { SetRosterFocus(_targetTotalRosterFocus); }

}  // namespace VNT::Training
