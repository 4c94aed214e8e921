/*
 * Loads the weekend-league season and animates the player's move along its reward track. The
 * controller starts the load on appearing; the presenter builds the steps, checks both point
 * amounts against them and hands everything to the view. The view stores the amounts first and
 * then Play builds one sequence from them, so DidLoadData must fill its fields before it calls
 * Play. PositionHolding is shared by presenter and view, so both judge by the same rule whether an
 * amount lies on the track. Continue travels from the button through the controller to the
 * presenter, which asks for the overlay's removal over the message bus.
 */
#include "game/modes/weekendleague/WeekendLeagueProgressionOverlay.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextFormat.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/modes/presentation/SeasonDefinitions.h"
#include "game/modes/presentation/SeasonPresenters.h"

namespace VNT::Modes {

namespace {
// Returns the index of the first step containing the points, skipping null entries; if two steps
// share a boundary value, the earlier one wins. With three steps of which only the last contains
// 250, it returns 2. An empty list or an amount outside each step throws.
std::size_t PositionHolding(const SeasonRewardTrackRewardViewModelList& steps, std::int32_t points) {
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (steps[i] && steps[i]->ContainsProgress(points)) return i;
  throw Engine::InvalidOperationException("no reward-track step holds " + std::to_string(points) + " points");
}
}  // namespace

// ---- presenter -----------------------------------------------------------------------------------------

Engine::Task<void> WeekendLeagueProgressionOverlayPresenter::LoadDataAsync() {
  // Keeps the presenter alive while the read is pending, as the callbacks capture only the bare
  // pointer.
  auto keepAlive = Self();
  const SeasonGetInput input(internal::CurrentFranchiseId(_franchise), MatchMode::WeekendLeague);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this](const SeasonWithSettings& loaded) {
    const auto season = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    // A missing tier variable or an unset tier falls back to level 0 for the mapping.
    const auto& tier = _tier ? _tier->current() : nullptr;
    const auto steps = _seasonRewardTrackRewardViewModelMapper->MapMany(
        tier ? tier->level : 0, season, _seasonRewardTrackDefinitionCollection->GetByMatchMode(MatchMode::WeekendLeague));
    // The key includes the season id, so a new season starts from 0 and not from the last season's
    // points.
    const std::int32_t oldPoints = _playerPrefWrapper->GetInt(SeasonProgressionOverlayDefinition::GetPlayerPrefKey(MatchMode::WeekendLeague, season->id), 0);
    SeasonRewardTrackRewardViewModelPtr current;
    for (const auto& step : steps) {
      // The whole list is walked even after a hit, to prove that exactly one step is current;
      // stopping early would let a second one pass unnoticed.
      if (!step || !step->isCurrent) continue;
      if (current) throw Engine::InvalidOperationException("more than one reward-track step is current");
      current = step;
    }
    if (!current) throw Engine::InvalidOperationException("no reward-track step is current");
    // The view needs both amounts on the track; failing here takes the failure presentation.
    PositionHolding(steps, season->points);
    // The stored amount can lie off the track although the new one fits, so it is checked
    // separately. The returned indexes are not needed, only the throw.
    PositionHolding(steps, oldPoints);
    if (auto view = _view()) view->DidLoadData(steps, current->rewardViewModels, oldPoints, season->points);
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onLoaded, onFailed);
}

// The builder captures nothing, so it can run after the presenter is gone. The overlay is
// identified by its view interface.
void WeekendLeagueProgressionOverlayPresenter::Dismiss() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IWeekendLeagueProgressionOverlayView>(true); };
  _messageBus->Publish(message);
}

// ---- view ----------------------------------------------------------------------------------------------

void WeekendLeagueProgressionOverlayView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* spinner = activityIndicator.get()) spinner->SetEnabledWithDelay(0.2f);
  // Content starts fully transparent, so unfilled texts are not seen while the load runs.
  if (auto* group = contentCanvasGroup.get()) group->SetAlpha(0);
}

// Both lookups come first, so a throw leaves the fields and widgets untouched. Example: if step 0
// holds 80 and step 1, with maxProgress 200, holds 130, then going from 80 to 130 is a rank up,
// the counter starts at "80/200" and the earned text gets 50.
void WeekendLeagueProgressionOverlayView::DidLoadData(const SeasonRewardTrackRewardViewModelList& weekendLeagueRewardProgressViewModels,
                                                      const std::vector<Orvex::Content::RewardViewModelPtr>& rewardViewModels,
                                                      std::int32_t oldPoints, std::int32_t newPoints) {
  const std::size_t oldPosition = PositionHolding(weekendLeagueRewardProgressViewModels, oldPoints);
  const std::size_t newPosition = PositionHolding(weekendLeagueRewardProgressViewModels, newPoints);
  _currentTrackRewardViewModel = weekendLeagueRewardProgressViewModels[newPosition];
  _isRankUp = oldPosition != newPosition;
  _newPointsValue = newPoints;
  _oldPointsValue = oldPoints;
  if (auto* collection = _collectionView.get())
    collection->SetDataSource(std::make_shared<std::vector<Orvex::Content::RewardViewModelPtr>>(rewardViewModels));
  // Configured with the old points, so the slider stands at its starting place before Play asks it
  // for the move to the new ones.
  if (auto* slider = _progressSliderView.get()) slider->Configure(weekendLeagueRewardProgressViewModels, oldPoints);
  // The limit is that of the reached step from the start, so only the left number changes while
  // counting.
  UpdateProgression(oldPoints, _currentTrackRewardViewModel->maxProgress);
  // Widened to 64 bits before subtracting, so the difference of two 32-bit amounts cannot
  // overflow.
  if (auto* text = _pointsEarnedTextView.get())
    text->SetText(_pointsEarnedLocalizedString.GetLocalizedString({static_cast<std::int64_t>(newPoints) - oldPoints}));
  if (auto* spinner = activityIndicator.get()) spinner->SetDisabled();
  Play();
}

void WeekendLeagueProgressionOverlayView::UpdateProgression(std::int32_t current, std::int32_t limit) {
  if (auto* text = _progressionTextView.get()) text->SetText(Engine::Format("{0}/{1}", {current, limit}));
}

// Gives an empty sequence when no controller is assigned, so callers can append the result
// unchecked.
Engine::Sequence WeekendLeagueProgressionOverlayView::AppearPart() {
  return _appearAnimationController ? _appearAnimationController->GenerateSequence() : Engine::Tweening::Sequence();
}

void WeekendLeagueProgressionOverlayView::Play() {
  // Ends a sequence still running from an earlier load; otherwise two would drive the same slider
  // and counter.
  if (_sequence) _sequence.Kill(true);
  _sequence = Engine::Tweening::Sequence();
  _sequence.Append(AppearPart());

  auto progress = Engine::Tweening::Sequence();
  // Fallback timing for a template without a slider; with one, the counter takes over the slider's
  // duration and ease so that both keep pace.
  float duration = 0.5f;
  Engine::Ease ease = Engine::Ease::InSine;
  if (auto* slider = _progressSliderView.get()) {
    duration = slider->GetAnimationDuration();
    ease = slider->GetAnimationEase();
    // Inserted at 0 like the counter below, so the two run side by side and not one after the
    // other. An empty move is left out.
    if (auto move = slider->MoveSliderToValue(slider->GetSliderValueForPointAmount(_newPointsValue), true)) progress.Insert(0, move);
  }
  // The sequence is stored in the view, so a strong pointer in its callback would form a cycle and
  // keep the view alive.
  std::weak_ptr<WeekendLeagueProgressionOverlayView> weak = SharedAs<WeekendLeagueProgressionOverlayView>();
  // Start and limit are copied, so a later DidLoadData cannot alter a counter already built.
  const std::int32_t from = _oldPointsValue;
  const std::int32_t limit = _currentTrackRewardViewModel ? _currentTrackRewardViewModel->maxProgress : 0;
  auto counter = Engine::Tweening::To<std::int32_t>(
      [from] { return from; },
      [weak, limit](std::int32_t value) {
        if (auto self = weak.lock()) self->UpdateProgression(value, limit);
      },
      _newPointsValue, duration);
  counter.SetEase(ease);
  progress.Insert(0, counter);
  auto* object = GetGameObject();
  if (object) progress.SetLink(*object);
  if (_progressIntroAnimationController) _sequence.Append(_progressIntroAnimationController->GenerateSequence());
  _sequence.AppendInterval(_appearProgressDelay);
  _sequence.Append(progress);

  // Without a rank up the sequence ends with the slider; neither the delay nor the reward
  // animation is added.
  if (_isRankUp) {
    _sequence.AppendInterval(_appearRewardDelay);
    if (_rewardAnimationController) _sequence.Append(_rewardAnimationController->GenerateSequence());
  }
  if (object) _sequence.SetLink(*object);
  _sequence.Play();
}

// Leaves out slider, counter and rewards, since there are no valid points to show. Missing
// controllers are skipped.
void WeekendLeagueProgressionOverlayView::PlayFailure() {
  if (_sequence) _sequence.Kill(false);
  _sequence = Engine::Tweening::Sequence();
  _sequence.Append(AppearPart());
  if (_actionsAnimationController) _sequence.Append(_actionsAnimationController->GenerateSequence());
  if (auto* object = GetGameObject()) _sequence.SetLink(*object);
  _sequence.Play();
}

void WeekendLeagueProgressionOverlayView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  PlayFailure();
}

void WeekendLeagueProgressionOverlayView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  PlayFailure();
}

// ---- controller ----------------------------------------------------------------------------------------

void WeekendLeagueProgressionOverlayViewController::ViewDidAppear(bool animated) {
  BaseOverlayViewController::ViewDidAppear(animated);
  // Started on appearing, not on loading the view, so the animation does not play before the
  // overlay is on screen.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void WeekendLeagueProgressionOverlayViewController::AddListeners() {
  BaseOverlayViewController::AddListeners();
  auto* shown = view.get();
  auto* button = shown ? shown->continueButton.get() : nullptr;
  // Without a view or button nothing is registered and the token keeps its value 0.
  if (!button) return;
  // The button's handler holds the controller weakly, so a click arriving after its end does
  // nothing.
  std::weak_ptr<WeekendLeagueProgressionOverlayViewController> weak = SharedAs<WeekendLeagueProgressionOverlayViewController>();
  _continueToken = button->onClick.Add([weak] {
    if (auto self = weak.lock()) self->HandleOnContinueButtonClicked();
  });
}

void WeekendLeagueProgressionOverlayViewController::RemoveListeners() {
  BaseOverlayViewController::RemoveListeners();
  auto* shown = view.get();
  // Removes only what AddListeners registered; clearing the token afterwards makes a repeated call
  // harmless.
  if (auto* button = shown ? shown->continueButton.get() : nullptr; button && _continueToken) button->onClick.Remove(_continueToken);
  _continueToken = 0;
}

void WeekendLeagueProgressionOverlayViewController::HandleOnContinueButtonClicked() {
  if (_presenter) _presenter->Dismiss();
}

}  // namespace VNT::Modes
