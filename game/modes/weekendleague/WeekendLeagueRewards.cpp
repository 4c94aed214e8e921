/*
 * Reads the weekend league season, maps it to reward-track steps and hands the step that matters
 * to a view. Both loads follow one path: read the season, map season and steps, pick steps by
 * their flags, then call the view's load or failure hook. A claim takes a separate path through
 * the message bus, whose reward request carries the callback that later takes the claim screen
 * down. The presenters keep no loaded data between calls, so every load reads franchise and tier
 * afresh. The controllers start the loads once their view has loaded.
 */
#include "game/modes/weekendleague/WeekendLeagueRewards.h"

#include <functional>
#include <utility>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/modes/presentation/SeasonPresenters.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Modes {

namespace {

// The flag is a pointer to a bool member, so one search serves isCurrent, isNext and isPrevious.
// The first match in list order wins; null entries are skipped, and a list without a match gives
// null, which callers must expect.
SeasonRewardTrackRewardViewModelPtr FirstWhere(const SeasonRewardTrackRewardViewModelList& steps,
                                               bool SeasonRewardTrackRewardViewModel::*flag) {
  for (const auto& step : steps)
    if (step && (*step).*flag) return step;
  return nullptr;
}

}  // namespace

// ---- reward claim --------------------------------------------------------------------------------------

void WeekendLeagueRewardClaimPresenter::LoadDataAsync() { LoadAsync().Forget(); }
// Nobody waits for the forgotten task, so the outcome reaches the screen only through the view's
// hooks or the published reward request.
void WeekendLeagueRewardClaimPresenter::ClaimRewardAsync() { ClaimAsync().Forget(); }

Engine::Task<void> WeekendLeagueRewardClaimPresenter::LoadAsync() {
  // The callbacks below capture a bare this. The coroutine frame holds this reference until the
  // wait is over, so the presenter outlives them even if the screen lets go of it meanwhile.
  auto keepAlive = Self();
  const SeasonGetInput input(internal::CurrentFranchiseId(_franchise), MatchMode::WeekendLeague);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this](const SeasonWithSettings& loaded) {
    auto view = _view();
    // An empty season is a normal answer and not an exception, so it has to be sent to the failure
    // hook by hand.
    if (IsDataEmpty(loaded.season)) {
      if (view) view->DidFailToLoadData();
      return;
    }
    const auto season = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    // Because the other branch is nullptr, the conditional yields a temporary, and the reference
    // extends its life to the end of the callback. Without a tier the steps are mapped for level
    // 0.
    const auto& tier = _tier ? _tier->current() : nullptr;
    const auto steps = _trackRewardViewModelMapper->MapMany(tier ? tier->level : 0, season,
                                                            _seasonRewardTrackDefinitionCollection->GetByMatchMode(MatchMode::WeekendLeague));
    const auto reached = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isCurrent);
    // Without a reached step there is nothing to claim; the failure hook keeps the screen usable.
    if (!reached) throw Engine::InvalidOperationException("no reward-track step of the weekend league is current");
    Progression::UserRewardsById rewards;
    for (std::size_t i = 0; i < reached->rewardViewModels.size(); ++i) {
      // The id is the reward's index within the reached step, made up here to key the collection:
      // three rewards get 0, 1 and 2. It means nothing outside this load and must not be sent on
      // as a reward's own id. A step without rewards gives an empty map, and the view is still
      // loaded.
      auto reward = std::make_shared<Orvex::Content::UserRewardViewModel>();
      reward->id = static_cast<std::int64_t>(i);
      reward->content = reached->rewardViewModels[i];
      rewards[reward->id] = {reward};
    }
    if (view) view->DidLoadData(steps, reached, rewards);
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onLoaded, onFailed);
}

Engine::Task<void> WeekendLeagueRewardClaimPresenter::ClaimAsync() {
  auto keepAlive = Self();
  const auto user = _user ? _user->current() : nullptr;  // a copy: it lives across the co_await
  // Without a signed-in user the claim goes out with user id 0.
  const SeasonClaimInput input(user ? user->id : 0, internal::CurrentFranchiseId(_franchise), MatchMode::WeekendLeague);
  auto claiming = _seasonClaimAction->ProcessAsync(input);
  // Copied out of the presenter because the completion callback below may run after this screen's
  // presenter is gone.
  auto bus = _messageBus;
  const std::function<void(const SeasonClaimOutput&)> onClaimed = [this, bus](const SeasonClaimOutput& output) {
    // Without grants there is nothing to show, so no reward request is published: the screen stays
    // and the failure hook gives the button back.
    if (!output.grants) {
      if (auto view = _view()) view->DidFailToLoadData();
      return;
    }
    Progression::RoutingRewardRequestMessage request;
    request.entityReferences = output.grants;
    // Captures only the bus, never this. The claim screen is removed when the reward flow reports
    // completion, not when the request is published.
    request.onComplete = [bus] {
      Orvex::Presentation::RoutingRequestMessage message;
      message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IWeekendLeagueRewardClaimView>(true); };
      bus->Publish(message);
    };
    bus->Publish(request);
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(claiming, onClaimed, onFailed);
}

void WeekendLeagueRewardClaimView::Awake() {
  BaseViewControllerView::Awake();
  // Every animated part starts hidden.
  if (_hideAllAnimation) {
    // Played and completed at once, which leaves the parts in the sequence's end pose before a
    // load can start the intro.
    auto hide = _hideAllAnimation->GenerateSequence();
    hide.Play();
    hide.Complete();
  }
}

void WeekendLeagueRewardClaimView::DidLoadData(const SeasonRewardTrackRewardViewModelList& progressViewModels,
                                               const SeasonRewardTrackRewardViewModelPtr& trackRewardViewModel,
                                               const Progression::UserRewardsById& rewards) {
  if (auto* collection = _collectionView.get()) collection->SetDataSource(rewards);
  auto* slider = _sliderView.get();
  if (slider && trackRewardViewModel) {
    // Configure comes first because the step back is relative: it starts from the position set for
    // the rank's minimum. The intro's rank point part then climbs from there to the step's
    // progress.
    slider->Configure(progressViewModels, trackRewardViewModel->minProgress);
    slider->MoveSliderValueBy(-_finalRankRevealSliderValueOffset, false);
  }
  // A repeated load builds a new intro. The old one is stopped first, so two sequences never drive
  // the same parts.
  if (_introSequence) _introSequence.Kill(false);
  _introSequence = Engine::Tweening::Sequence();
  if (_introAppearAnimation) _introSequence.Append(_introAppearAnimation->GenerateSequence());
  if (slider && trackRewardViewModel) _introSequence.Append(slider->GenerateRankPointGainAnimationSequence(trackRewardViewModel->progress));
  if (_rewardAppearAnimation) _introSequence.Append(_rewardAppearAnimation->GenerateSequence());
  if (auto* object = GetGameObject()) _introSequence.SetLink(*object);
  // Ours do not start by themselves.
  _introSequence.Play();
}

void WeekendLeagueRewardClaimView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  // The claim can be repeated after a failure.
  if (auto* button = claimButton.get()) button->SetInteractable(true);
}

void WeekendLeagueRewardClaimViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync();
}

void WeekendLeagueRewardClaimViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  auto* button = shown ? shown->claimButton.get() : nullptr;
  if (!button) return;
  // The button holds the handler, so it gets a weak reference; a strong one would let the button
  // keep its own controller alive.
  std::weak_ptr<WeekendLeagueRewardClaimViewController> weak = SharedAs<WeekendLeagueRewardClaimViewController>();
  // One claim at a time: the button takes no taps until the claim fails (the failure hook) or the
  // screen goes with the granted rewards, so a second quick tap claims nothing twice.
  _claimToken = button->onClick.Add([weak] {
    auto self = weak.lock();
    if (!self || !self->_presenter) return;
    auto* shown = self->view.get();
    if (auto* claim = shown ? shown->claimButton.get() : nullptr) {
      // A tap delivered after the button was disabled stops here, before it reaches the presenter.
      if (!claim->interactable()) return;
      claim->SetInteractable(false);
    }
    self->_presenter->ClaimRewardAsync();
  });
}

void WeekendLeagueRewardClaimViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  auto* shown = view.get();
  // Token 0 means nothing is attached. Resetting it afterwards makes a second removal harmless.
  if (auto* button = shown ? shown->claimButton.get() : nullptr; button && _claimToken) button->onClick.Remove(_claimToken);
  _claimToken = 0;
}

// ---- reward progress tile ------------------------------------------------------------------------------

Engine::Task<void> WeekendLeagueRewardProgressTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const SeasonGetInput input(internal::CurrentFranchiseId(_franchise), MatchMode::WeekendLeague);
  auto reading = _seasonGetAction->ProcessAsync(input);
  const std::function<void(const SeasonWithSettings&)> onLoaded = [this](const SeasonWithSettings& loaded) {
    auto view = _view();
    if (IsDataEmpty(loaded.season)) {
      if (view) view->DidFailToLoadData();
      return;
    }
    const auto season = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    const auto& tier = _tier ? _tier->current() : nullptr;
    const auto steps = _rewardViewModelMapper->MapMany(tier ? tier->level : 0, season,
                                                       _seasonRewardTrackDefinitionCollection->GetByMatchMode(MatchMode::WeekendLeague));
    // The view gets a pair to draw progress between. With step 2 current and step 3 next it is (2,
    // 3); at a top step 4 nothing is next, so it becomes (3, 4) from the previous and current
    // flags. If no step carries a flag, both stay null and the view is still called.
    SeasonRewardTrackRewardViewModelPtr current;
    SeasonRewardTrackRewardViewModelPtr next = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isNext);
    if (next) {
      current = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isCurrent);
    } else {
      // The top rank: the progress from the previous rank to it.
      current = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isPrevious);
      next = FirstWhere(steps, &SeasonRewardTrackRewardViewModel::isCurrent);
    }
    if (view) view->DidLoadData(current, next, season);
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(reading, onLoaded, onFailed);
}

void WeekendLeagueRewardProgressTilePresenter::OnMessage(const SeasonUpdatedMessage& message) {
  // Updates of other modes, or without a season, are ignored. The message serves only as a signal:
  // the season is read again through the action, not taken from the message.
  if (!message.season || message.season->matchMode != MatchMode::WeekendLeague) return;
  LoadDataAsync().Forget();
}

void WeekendLeagueRewardProgressTileView::DidLoadData(const SeasonRewardTrackRewardViewModelPtr& currentModel,
                                                      const SeasonRewardTrackRewardViewModelPtr& nextModel,
                                                      const SeasonViewModelPtr& seasonViewModel) {
  // Shows the first reward of the step being worked towards; at the top rank that is the reached
  // step itself. A missing step or one without rewards binds null.
  if (auto* view = _productBindableView.get())
    view->Bind(nextModel && !nextModel->rewardViewModels.empty() ? nextModel->rewardViewModels.front() : nullptr);
  if (auto* view = _rewardProgressBindableView.get()) {
    view->Bind(currentModel);
    view->Bind(currentModel, nextModel);
  }
  if (auto* view = _seasonBindableView.get()) view->Bind(seasonViewModel);
}

void WeekendLeagueRewardProgressTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  // The task may be dropped because the load itself keeps the presenter alive until it ends.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// ---- reward track --------------------------------------------------------------------------------------

void WeekendLeagueRewardTrackViewController::ViewDidLoad() {
  // The base class finishes its own setup first; the load is started here, as the last step.
  SeasonRewardTrackViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Modes
