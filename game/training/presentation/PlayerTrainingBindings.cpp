/*
 * Puts the values of training view models into widgets: owned players, training types, sessions,
 * slots, results and the training select. Each Bind takes one widget and one model, works the
 * value out at that moment and writes it, so a countdown or a fitness value moves on only with
 * another Bind. With no widget there is nothing to write, and a missing model or visual definition
 * mostly leaves the widget as it was; the exceptions that write a fallback are noted where they
 * occur.
 */
#include "game/training/presentation/PlayerTrainingBindings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/text/TextFormat.h"
#include "framework/ui/components/LocalizeStringEvent.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/training/logic/PlayerTrainingFocusConversionCalculator.h"
#include "game/training/presentation/ShownText.h"

namespace VNT::Training {

namespace {

// The part after the whole stages: 2.25 gives 0.25. A whole number gives 0, so a stage just
// reached shows as empty.
float FractionOfStage(float scaled) { return scaled - std::floor(scaled); }

// Accepts a null training, so the bindings below can pass model.get() unchecked and test only the
// result, which may be null.
PlayerTrainingVisualDefinitionPtr VisualOf(const PlayerTrainingViewModel* training) {
  return training ? VisualDefinitionOf(training->definition) : nullptr;
}

}  // namespace

// ---- Owned players --------------------------------------------------------------------------------

void PlayerFitnessStackedProgressBarBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
                                                  std::shared_ptr<UserPlayerViewModel> model) {
  if (!bar || !model) return;
  // The asset is fetched only if its reference holds a valid key. Without a calculator the fitness
  // counts as 0 and the bar is still written, unlike the sprite and text bindings below, which
  // leave their widget alone.
  auto calculator = _fitnessCalculator.RuntimeKeyIsValid() ? _fitnessCalculator.GetAsset() : nullptr;
  const float fitness = calculator ? static_cast<float>(calculator->Calculate(model->fitnessReplenishedTimestamp)) : 0.0f;
  bar->SetRange(_minValue, _maxValue);
  // Without colour ranges both bars turn white, so a colour from an earlier bind does not stay
  // behind.
  bar->SetColor(_fitnessProgressBarIndex, _ranges ? _ranges->GetColor(fitness) : Engine::Color::white());
  bar->SetValue(_fitnessProgressBarIndex, fitness);
  bar->SetColor(_forecastProgressBarIndex, _ranges ? _ranges->GetForecastColor() : Engine::Color::white());
  // The forecast gets the same value as the fitness bar, so after this bind it does not reach
  // beyond it.
  bar->SetValue(_forecastProgressBarIndex, fitness);
}

void PlayerFitnessValueSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) {
  if (!image || !model || !_calculator || !_playerFitnessVisualDefinition) return;
  // The stored value is a timestamp and not a fitness: the calculator turns it into the current
  // figure, so the same model can give another sprite later.
  image->SetSprite(_playerFitnessVisualDefinition->GetByFitness(_calculator->Calculate(model->fitnessReplenishedTimestamp)));
}

void PlayerFitnessValueTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  if (!text || !model || !_calculator) return;
  ShowText(*text, Engine::Format("{0}", {_calculator->Calculate(model->fitnessReplenishedTimestamp)}));
}

void PlayerFocusIncreasedRatingSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) {
  if (!image || !model) return;
  const float focus = static_cast<float>(model->focus);
  if (_colorRanges) image->SetColor(_colorRanges->GetColor(focus));
  // Shows progress within the current stage and not the total: a scaled focus of 3.4 fills 0.4.
  // Above 99 the image is set full, because a whole scaled value at the top would otherwise have
  // fraction 0 and look empty.
  image->SetFillAmount(model->focus > 99 ? 1.0f : FractionOfStage(PlayerTrainingFocusConversionCalculator::GetScaledFocus(focus)));
}

void PlayerFocusIncreasedRatingTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  if (!text || !model) return;
  const auto steps = PlayerTrainingFocusConversionCalculator::GetFlooredScaledFocus(static_cast<float>(model->focus));
  // Below one full step there is no number to show, so the configured fallback text is used, or a
  // plain "0" if none is set.
  if (steps < 1) {
    ShowText(*text, _fallbackLocalizedStringText.IsEmpty() ? std::string("0") : _fallbackLocalizedStringText.GetLocalizedString());
    return;
  }
  // Shows at most 5: 3 steps give "3", and 6 would still give "5".
  ShowText(*text, Engine::Format("{0}", {std::min(steps, 5)}));
}

void PlayerTrainingEfficiencySpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<UserPlayerViewModel> model) {
  // A card with an unknown location gets no efficiency, and the image keeps its present sprite.
  if (!image || !model || model->location == Players::UserPlayer::Location::Unknown || !_calculator) return;
  const float efficiency = _calculator->Calculate(*model);
  // Designers may list the entries in any order: the narrowest band that holds the value wins.
  std::vector<const PlayerTrainingEfficiencySpriteDefinition*> ordered;
  // Sorts pointers, so the configured list keeps its own order and no definition is copied. The
  // pointers are valid only while that list is unchanged, which holds within this call.
  for (const auto& definition : _definitions) ordered.push_back(&definition);
  // Ascending upper limits make the first match the narrowest. With limits 1.0 and 0.5, a value of
  // 0.4 or exactly 0.5 takes the 0.5 entry and 0.8 takes the 1.0 entry. Entries with equal limits
  // keep their configured order, so the first listed wins.
  std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->maxValue < b->maxValue; });
  for (const auto* definition : ordered)
    if (efficiency <= definition->maxValue) {
      image->SetSprite(definition->sprite);
      return;
    }
  // The value lies above each limit, or there are no definitions. The sprite is cleared, as one
  // from an earlier bind would show the wrong band.
  image->SetSprite(nullptr);
}

void PlayerTrainingEfficiencyTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<UserPlayerViewModel> model) {
  if (!text || !model || !_calculator) return;
  // One decimal place, so 1.26 is shown as 1.3.
  ShowText(*text, Engine::Format("{0:F1}", {_calculator->Calculate(*model)}));
}

void PlayerTrainingFocusStatBinding::Bind(std::shared_ptr<UI::BasePlayerStatView> view, std::shared_ptr<UserPlayerViewModel> model) {
  if (!view || !model) return;
  // The stat view is configured with a list of players, so the single model is wrapped in a list
  // of one.
  view->Configure(UI::UserPlayerViewModels{model});
}

// ---- Training types -------------------------------------------------------------------------------

void PlayerTrainingCostTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerTrainingViewModel> model) {
  if (!text || !model) return;
  // The minus is part of the text, not of the value: a cost of 20 is stored as 20 and shown as
  // "-20".
  text->SetText(Engine::Format("-{0}", {model->cost}));
}

void PlayerTrainingDurationTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<PlayerTrainingViewModel> model) {
  if (!text || !model) return;
  // The localised text expects hours, so 7200 seconds are passed as 2. The argument is a named
  // local because the span below points to it and needs it alive during the call.
  const Engine::FormatArg hours = model->durationInSeconds / 3600;
  FormatString(*text, _durationLocalization, std::span(&hours, 1));
}

void PlayerTrainingDescriptionLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                         std::shared_ptr<PlayerTrainingViewModel> model) {
  if (!text) return;
  // A training without a visual definition keeps the text set before; the name and icon bindings
  // below do the same.
  if (auto visual = VisualOf(model.get())) text->SetStringReference(visual->descriptionLocalizedString);
}

void PlayerTrainingNameLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                                  std::shared_ptr<PlayerTrainingViewModel> model) {
  if (!text) return;
  if (auto visual = VisualOf(model.get())) text->SetStringReference(visual->nameLocalizedString);
}

void PlayerTrainingIconSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<PlayerTrainingViewModel> model) {
  if (!image) return;
  if (auto visual = VisualOf(model.get())) image->SetSprite(visual->iconSprite);
}

// ---- Sessions -----------------------------------------------------------------------------------

void PlayerTrainingSessionTimeLeftTimerTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                         std::shared_ptr<PlayerTrainingSessionViewModel> model) {
  // A session without a timer leaves the text unchanged and does not show zero.
  if (!text || !model || !model->timer) return;
  FormatTimer(*text, model->timer->GetTimeRemainingInSeconds());
}

void PlayerTrainingSessionTimerStackedProgressBarBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
                                                               std::shared_ptr<PlayerTrainingSessionViewModel> model) {
  if (!bar || !model || !model->timer) return;
  const std::int32_t remaining = model->timer->GetTimeRemainingInSeconds();
  // At exactly 0 the bar stays on and is shown full; only a negative remainder switches it off.
  bar->SetEnabled(remaining >= 0);
  const float duration = model->training ? static_cast<float>(model->training->durationInSeconds) : 0.0f;
  // The range is the whole training in seconds and the value is the time already spent: with a
  // duration of 3600 and 900 left, the bar stands at 2700. Without a training the duration counts
  // as 0.
  bar->SetRange(0, duration);
  bar->SetColor(0, _color);
  // A training without duration has nothing to fill.
  bar->SetValue(0, duration > 0 ? duration - static_cast<float>(remaining) : 0.0f);
}

// ---- Slots --------------------------------------------------------------------------------------

void PlayerTrainingCenterSlotClaimTrainingNameLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                                         std::shared_ptr<PlayerTrainingCenterSlotViewModel> model) {
  if (!text || !model) return;
  // Without a visual definition the name is empty, but the finished text is still written, so the
  // text of an earlier slot does not remain.
  const Engine::FormatArg name =
      model->trainingVisualDefinition ? model->trainingVisualDefinition->nameLocalizedString.GetLocalizedString() : std::string();
  FormatString(*text, _finishedLocalizedString, std::span(&name, 1));
}

void PlayerTrainingCenterSlotLockedCanvasGroupEnabledBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                                   std::shared_ptr<PlayerTrainingCenterSlotViewModel> model) {
  if (!group || !model) return;
  // The group is switched on for a locked slot and off for an open one, so it belongs on the
  // content that marks the lock.
  Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, model->isLocked, _animated);
}

// ---- Results ------------------------------------------------------------------------------------

void PlayerTrainingResultTrainingQualityNameBackgroundImageViewBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                                             std::shared_ptr<PlayerTrainingResultViewModel> model) {
  // The result bindings draw on the one visual definition chosen for the result's quality; without
  // it each of them leaves its widget unchanged, except the tween binding, which stops its effect.
  if (image && model && model->visualDefinition) image->SetSprite(model->visualDefinition->nameBackground);
}

void PlayerTrainingResultTrainingQualityArrowEffectViewImageBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                                          std::shared_ptr<PlayerTrainingResultViewModel> model) {
  if (image && model && model->visualDefinition) image->SetSprite(model->visualDefinition->arrowEffect);
}

void PlayerTrainingResultTrainingQualityGlowColorGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic,
                                                                      std::shared_ptr<PlayerTrainingResultViewModel> model) {
  if (graphic && model && model->visualDefinition) graphic->SetColor(model->visualDefinition->glowColor);
}

void PlayerTrainingResultTrainingQualityTextGroupBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                               std::shared_ptr<PlayerTrainingResultViewModel> model) {
  if (text && model && model->visualDefinition) text->SetText(model->visualDefinition->nameLocalizedString.GetLocalizedString());
}

void PlayerTrainingResultTrainingQualityEffectTweenBinding::Bind(std::shared_ptr<Engine::UIEffectTweener> tweener,
                                                                 std::shared_ptr<PlayerTrainingResultViewModel> model) {
  // The base binding runs before the null checks, so it is called even when the tweener or the
  // model is missing.
  EffectTweenerBinding::Bind(tweener, model);
  if (!tweener || !model) return;
  // Good only fills the variable when there is no definition. It cannot start the effect, because
  // the condition below also requires a definition.
  const auto quality = model->visualDefinition ? model->visualDefinition->quality : PlayerTrainingResult::Quality::Good;
  const bool plays = model->visualDefinition &&
                     std::find(_enabledTrainingQualities.begin(), _enabledTrainingQualities.end(), quality) != _enabledTrainingQualities.end();
  if (plays) {
    // Enabled before it plays; the other branch goes the opposite way, stopping before it
    // disables. That branch matters on a reused view, where the effect of an earlier result may
    // still be running.
    tweener->SetEnabled(true);
    tweener->Play();
  } else {
    tweener->Stop();
    tweener->SetEnabled(false);
  }
}

// ---- Training select ----------------------------------------------------------------------------

void PlayerTrainingTrainingSelectBackgroundSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                               std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) {
  if (image && model && model->visualDefinition) image->SetSprite(model->visualDefinition->selectBackgroundSprite);
}

void PlayerTrainingTrainingSelectHeaderSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                           std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) {
  if (image && model && model->visualDefinition) image->SetSprite(model->visualDefinition->selectHeaderSprite);
}

void PlayerTrainingTrainingSelectScaledFocusGainTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                                  std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) {
  if (!text || !model) return;
  // The text and the efficiency sprite below use the same difference, so the number and the
  // picture agree for one model.
  const Engine::FormatArg difference = model->scaledFocusGainDifference;
  FormatString(*text, _scaledFocusGainLocalization, std::span(&difference, 1));
}

void PlayerTrainingTrainingSelectTypeEfficiencySpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image,
                                                                   std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) {
  if (image && model && typeEfficiencyVisualDefinition)
    image->SetSprite(typeEfficiencyVisualDefinition->GetByScaledFocus(model->scaledFocusGainDifference));
}

void PlayerTrainingTrainingSelectFocusStagedProgressBarBinding::Bind(std::shared_ptr<PlayerTrainingStagedProgressBarView> bar,
                                                                     std::shared_ptr<PlayerTrainingTrainingSelectViewModel> model) {
  // Passes the projected minimum focus on unscaled, unlike the rating bindings above, which
  // convert the focus themselves.
  if (bar && model) bar->SetFocus(static_cast<float>(model->projectedMinimumFocus));
}

}  // namespace VNT::Training
