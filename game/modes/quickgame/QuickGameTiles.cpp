/*
 * Drives two quick game tiles: one shows the next opponent, the other the next season reward with
 * its win count. Their presenters load when the tile's view has loaded and again on messages,
 * season changes and claims; the opponent tile also reloads when the session's franchise or user
 * is updated. The reward view can hold a new result back in _nextReward until the tile appears
 * again, then plays an animation whose step events move the bar and make that result the current
 * one. Subscriptions capture a raw this, so they are paired with removals in Unbind and OnDestroy.
 */
#include "game/modes/quickgame/QuickGameTiles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Modes {

namespace {

// The list is built on the first call and then shared. Returning a reference to a static matters
// because Configure's task is forgotten and may still run after DidLoadData has returned.
const std::vector<MatchMode>& TacticalApproachModes() {
  static const std::vector<MatchMode> modes{MatchMode::QuickGame, MatchMode::League, MatchMode::WeekendLeague, MatchMode::DuelMatch};
  return modes;
}

void SetGroup(const Engine::ComponentRef<Engine::CanvasGroup>& group, bool shown) {
  auto* g = group.get();
  if (!g) return;
  if (shown) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*g, false);
  else Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*g, false);
}

}  // namespace

// Gives the filled share of the win bar, kept within 0 and 1: 3 of 5 gives 0.6, 7 of 5 gives 1 and
// a negative progress gives 0.
float WinCountFill(std::int32_t progress, std::int32_t minProgress) {
  // A reward that needs no wins counts as full; this also keeps a zero divisor out of the division
  // below.
  if (minProgress <= 0) return 1.0f;
  return std::clamp(static_cast<float>(progress) / static_cast<float>(minProgress), 0.0f, 1.0f);
}

// ---- next opponent presenter ----------------------------------------------------------------------

void QuickGameNextOpponentTilePresenter::Bind(std::shared_ptr<IQuickGameNextOpponentTileView> view) {
  Base::Bind(std::move(view));
  // Old tokens are dropped before new ones are taken, so binding twice does not leave two
  // listeners that would each start a load.
  RemoveSessionListeners();
  if (_franchise) _franchiseToken = _franchise->onUpdated().Add([this] { LoadDataAsync().Forget(); });
  if (_user) _userToken = _user->onUpdated().Add([this] { LoadDataAsync().Forget(); });
}

void QuickGameNextOpponentTilePresenter::Unbind() {
  Base::Unbind();
  RemoveSessionListeners();
}

// Tokens are optional, so this works before the first subscription, and a second call finds
// nothing to remove. Both Bind and Unbind rely on that.
void QuickGameNextOpponentTilePresenter::RemoveSessionListeners() {
  if (_franchiseToken && _franchise) _franchise->onUpdated().Remove(*_franchiseToken);
  if (_userToken && _user) _user->onUpdated().Remove(*_userToken);
  _franchiseToken.reset();
  _userToken.reset();
}

void QuickGameNextOpponentTilePresenter::OnMessage(const MatchShowResultMessage& message) {
  // Results of other modes are ignored, since they do not concern the quick game fixture shown
  // here.
  if (message.matchMode == MatchMode::QuickGame) LoadDataAsync().Forget();
}

Engine::Task<void> QuickGameNextOpponentTilePresenter::StateChangedTo(SeasonState state) {
  // Only these two states trigger a new read; on any other state the tile keeps what it shows.
  if (state == SeasonState::PreSeason || state == SeasonState::PostSeason) co_await LoadDataAsync();
}

Engine::Task<void> QuickGameNextOpponentTilePresenter::OnSeasonClaimedAsync() {
  auto keepAlive = Self();
  auto claimed = Base::OnSeasonClaimedAsync();
  // The base's claim handling has to finish before the reload, so that the read comes after it and
  // not alongside it.
  co_await claimed;
  co_await LoadDataAsync();
}

// Loads in two stages, because the franchise ids for the second come from the fixture found in the
// first. A failure in the first stage leaves the tile untouched, while one in the second is
// reported to the view.
Engine::Task<void> QuickGameNextOpponentTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  FixtureList pending;
  try {
    const FixtureGetPendingInput input(internal::CurrentFranchiseId(_franchise), MatchMode::QuickGame);
    auto reading = _fixtureGetPendingAction->ProcessAsync(input);
    pending = co_await reading;
  } catch (...) {
    // The tile stays as it was; the read's failure is only logged.
    LogException(std::current_exception());
    co_return;
  }
  // The list pointer itself may be null as well as empty; both count as having no opponent. With
  // several pending fixtures the first one is used.
  const FixturePtr fixture = pending && !pending->empty() ? pending->front() : nullptr;
  if (!fixture) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  // The four reads are created before any of them is awaited, and ExecuteAsync gets them together,
  // so the callback sees a complete set.
  auto awayFranchise = _franchiseGetByIdAction->ProcessAsync(fixture->awayFranchiseId);
  auto homeFranchise = _franchiseGetByIdAction->ProcessAsync(fixture->homeFranchiseId);
  auto awayUser = _userGetByFranchiseAction->ProcessAsync(fixture->awayFranchiseId);
  auto homeUser = _userGetByFranchiseAction->ProcessAsync(fixture->homeFranchiseId);
  const std::function<void(const Account::FranchisePtr&, const Account::FranchisePtr&, const Account::UserPtr&, const Account::UserPtr&)>
      onLoaded = [this](const Account::FranchisePtr& away, const Account::FranchisePtr& home, const Account::UserPtr& awayOwner,
                        const Account::UserPtr& homeOwner) {
        auto view = _view();
        if (!view) return;
        // The tile needs both sides in full: if one franchise or one owner is missing, it shows no
        // data instead of half a fixture.
        if (!home || !away || !homeOwner || !awayOwner) {
          view->DidLoadNoData();
          return;
        }
        // The order changes here: the reads and the callback go away first, the view takes home
        // first. The types match either way, so a mix-up would compile and swap the two teams.
        view->DidLoadData(_franchiseViewModelMapper->MapSingle(home), _franchiseViewModelMapper->MapSingle(away),
                          _userViewModelMapper->MapSingle(homeOwner), _userViewModelMapper->MapSingle(awayOwner));
      };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(awayFranchise, homeFranchise, awayUser, homeUser, onLoaded, onFailed);
}

// ---- next opponent view -----------------------------------------------------------------------------

void QuickGameNextOpponentTileView::Awake() {
  TileViewControllerView::Awake();
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabledWithDelay(0.2f);
}

void QuickGameNextOpponentTileView::DidLoadData(const std::shared_ptr<Account::FranchiseViewModel>& homeFranchise,
                                                const std::shared_ptr<Account::FranchiseViewModel>& awayFranchise,
                                                const std::shared_ptr<Account::UserViewModel>& homeUser,
                                                const std::shared_ptr<Account::UserViewModel>& awayUser) {
  // The ids are kept for the tactical approach view and the deeplink. A missing franchise is
  // stored as 0.
  _opponentFranchiseId = awayFranchise ? awayFranchise->id : 0;
  _ownFranchiseId = homeFranchise ? homeFranchise->id : 0;
  if (auto* view = _homeFranchiseBindableView.get()) view->Bind(homeFranchise);
  if (auto* view = _awayFranchiseBindableView.get()) view->Bind(awayFranchise);
  if (auto* view = _homeUserBindableView.get()) view->Bind(homeUser);
  if (auto* view = _awayUserBindableView.get()) view->Bind(awayUser);
  if (auto* strength = _homePlayerStatsGroupView.get()) strength->SetFranchise(homeFranchise);
  if (auto* strength = _awayPlayerStatsGroupView.get()) strength->SetFranchise(awayFranchise);
  if (auto* approach = _awayFranchiseTacticalApproachView.get()) approach->Configure(_opponentFranchiseId, TacticalApproachModes()).Forget();
  FadeInContent(true);
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled(false);
}

std::shared_ptr<Orvex::Core::Dictionary> QuickGameNextOpponentTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // franchiseId carries the opponent, which is the away side, and otherFranchiseId the home side.
  // Both come from the last DidLoadData call.
  parameters->Set("franchiseId", Orvex::Core::Value(_opponentFranchiseId));
  parameters->Set("otherFranchiseId", Orvex::Core::Value(_ownFranchiseId));
  parameters->Set("matchType", Orvex::Core::Value(MatchMode::QuickGame));
  return parameters;
}

void QuickGameNextOpponentTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// ---- reward presenter -------------------------------------------------------------------------------

Engine::Task<void> QuickGameRewardTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  auto season = LoadSeasonData();
  auto rewards = _userRewardGetAllAction->ProcessAsync();
  const std::function<void(const SeasonData&, const Orvex::Content::UserRewardList&)> onLoaded =
      [this](const SeasonData& data, const Orvex::Content::UserRewardList&) {
        // The season is combined with the quick game's reward definitions. The mapper may return
        // null, which is handled below as no data.
        auto track = _seasonRewardTrackViewModelMapper->MapSingle(data.season,
                                                                  _seasonRewardTrackDefinitionCollection->GetByMatchMode(MatchMode::QuickGame));
        auto view = _view();
        if (!view) return;
        if (!track) {
          view->DidLoadNoData();
          return;
        }
        // The reward shown and the claimable flag are separate questions to the track: the flag
        // says that some reward can be claimed, while the display target picks what the tile
        // draws.
        view->DidLoadData(_seasonViewModel, track->GetDisplayTarget(), track->GetClaimable() != nullptr);
      };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(season, rewards, onLoaded, onFailed);
}

// The messages serve as a signal and their content is not read; the reload fetches season and
// rewards afresh.
void QuickGameRewardTilePresenter::OnMessage(const Orvex::Content::UserRewardsClaimedMessage&) { LoadDataAsync().Forget(); }
void QuickGameRewardTilePresenter::OnMessage(const Progression::UserRewardGrantedMessage&) { LoadDataAsync().Forget(); }
void QuickGameRewardTilePresenter::OnSeasonUpdated() { LoadDataAsync().Forget(); }

Engine::Task<void> QuickGameRewardTilePresenter::StateChangedTo(SeasonState state) {
  if (state == SeasonState::PreSeason || state == SeasonState::PostSeason) co_await LoadDataAsync();
}

Engine::Task<void> QuickGameRewardTilePresenter::OnSeasonClaimedAsync() {
  auto keepAlive = Self();
  auto claimed = Base::OnSeasonClaimedAsync();
  co_await claimed;
  co_await LoadDataAsync();
}

// ---- reward view ------------------------------------------------------------------------------------

void QuickGameRewardTileView::Awake() {
  TileViewControllerView::Awake();
  ListenTo(_addWinAnimation);
  ListenTo(_newRewardAnimation);
}

void QuickGameRewardTileView::OnDestroy() {
  // The stored shared pointers keep the controllers alive up to this point, so their tokens can
  // still be returned. This has to happen before the view is gone, as the handlers hold a raw
  // this.
  for (auto& [animation, token] : _animationTokens) animation->onStepEvent().Remove(token);
  _animationTokens.clear();
  TileViewControllerView::OnDestroy();
}

// Both animations share one handler that tells steps apart by event name: one name starts the bar,
// the other ends the queued change, and other names are ignored.
void QuickGameRewardTileView::ListenTo(const Engine::ComponentRef<Engine::AnimationSequenceController>& animation) {
  auto* controller = animation.get();
  if (!controller) return;
  auto shared = controller->SharedAs<Engine::AnimationSequenceController>();
  const auto token = shared->onStepEvent().Add([this](const std::string& event) {
    if (event == kAnimateAmountOfWinsEvent) AnimateAmountOfWins();
    else if (event == kAnimationCompletedEvent) AnimationCompleted();
  });
  // The token is taken through the pointer before the pointer is moved into the list; after the
  // move it would be null.
  _animationTokens.emplace_back(std::move(shared), token);
}

void QuickGameRewardTileView::DidLoadData(const SeasonViewModelPtr& season, const SeasonRewardTrackRewardViewModelPtr& reward, bool isClaimable) {
  if (auto* view = _seasonBindableView.get()) view->Bind(season);
  _isClaimable = isClaimable;
  // A claimable reward is shown at once, with no queue and no win animation, because the tile
  // switches to its claim state.
  if (isClaimable) {
    ConfigureReward(reward);
    FadeInContent(true);
    SetTileToClaimableState();
    return;
  }
  SetTileToDefaultState();
  // Once the tile has appeared, a new result waits instead of replacing the shown one. If 2 wins
  // are shown and a load brings 3, the tile stays at 2 until DidAppear starts the animation.
  if (_shouldQueueAndAnimate && _hasAppeared) {
    _nextReward = reward;
    return;
  }
  ConfigureReward(reward);
  FadeInContent(true);
}

// Countdown and claim groups are mutually exclusive; this method and SetTileToDefaultState set
// both, so a switch in either direction leaves no group from the other state.
void QuickGameRewardTileView::SetTileToClaimableState() {
  TileViewControllerView::SetTileToClaimableState();
  SetGroup(_statusCountdownContentCanvasGroup, false);
  SetGroup(_statusClaimContentCanvasGroup, true);
}

void QuickGameRewardTileView::SetTileToDefaultState() {
  TileViewControllerView::SetTileToDefaultState();
  SetGroup(_statusCountdownContentCanvasGroup, true);
  SetGroup(_statusClaimContentCanvasGroup, false);
}

void QuickGameRewardTileView::ConfigureReward(const SeasonRewardTrackRewardViewModelPtr& reward) {
  if (auto* view = _seasonRewardTracksRewardBindableView.get()) view->Bind(reward);
  if (auto* view = _packEntityReferenceBindableViews.get())
    view->Bind(reward && !reward->rewardViewModels.empty() ? reward->rewardViewModels.front() : nullptr);
  // This becomes the baseline that DidAppear and AnimateAmountOfWins compare the next result with,
  // so whatever is drawn has to pass through here.
  _currentReward = reward;
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled(false);
}

void QuickGameRewardTileView::ShowReward(const SeasonRewardTrackRewardViewModelPtr& viewModel) {
  ConfigureReward(viewModel);
  FadeInContent(true);
}

void QuickGameRewardTileView::DidAppear() {
  // Set before the early return, so that a load arriving after the first appearance is queued even
  // if there was nothing to animate this time.
  _hasAppeared = true;
  if (!_shouldQueueAndAnimate || _isClaimable || !_currentReward || !_nextReward) return;
  // The next reward starts where the current one ends: with a current maxProgress of 10 and a next
  // minProgress of 10, the new-reward animation plays. If the current reward is the last, only a
  // changed progress can start an animation.
  if (_nextReward->minProgress == _currentReward->maxProgress && !_currentReward->isLast) {
    if (auto* animation = _newRewardAnimation.get()) animation->Play();
  } else if (_nextReward->progress != _currentReward->progress) {
    if (auto* animation = _addWinAnimation.get()) animation->Play();
  }
}

Engine::Tween QuickGameRewardTileView::FillTo(float value) {
  auto* fill = _amountsOfWinSliderFill.get();
  // Without a fill image an empty interval of the same length stands in, so the callbacks appended
  // after it keep their timing.
  if (!fill) return Engine::Tweening::Sequence().AppendInterval(_amountOfWinsSliderDuration);
  // The tween holds the image weakly: it neither prolongs the image's life nor touches it once it
  // is gone.
  std::weak_ptr<Engine::Image> image = fill->SharedAs<Engine::Image>();
  const std::function<float()> getter = [image] {
    auto shown = image.lock();
    return shown ? shown->fillAmount() : 0.0f;
  };
  const std::function<void(float)> setter = [image](float amount) {
    if (auto shown = image.lock()) shown->SetFillAmount(amount);
  };
  return Engine::Tweening::To<float>(getter, setter, value, _amountOfWinsSliderDuration);
}

void QuickGameRewardTileView::AnimateAmountOfWins() {
  // Stop the earlier sequence before reading the two rewards, since its callback can change
  // _currentReward through ConfigureReward.
  if (_winCountSequence) _winCountSequence.Kill(true);
  const auto next = _nextReward;
  const auto current = _currentReward;
  if (!next || !current) return;
  _winCountSequence = Engine::Tweening::Sequence();
  _winCountSequence.SetLink(*GetGameObject());
  const float target = WinCountFill(next->progress, next->minProgress);
  std::weak_ptr<QuickGameRewardTileView> weak = SharedAs<QuickGameRewardTileView>();
  // The new progress is still below the current goal, so one movement is enough. With a goal of 5
  // and a progress of 3 the bar runs to 0.6, and the new reward is bound after that.
  if (next->progress < current->minProgress) {
    _winCountSequence.Append(FillTo(target));
    // The callback keeps its own copy of the next reward, so it still has it if AnimationCompleted
    // clears the member before the bar has arrived.
    _winCountSequence.AppendCallback([weak, next] {
      if (auto self = weak.lock()) self->ConfigureReward(next);
    });
    return;
  }
  // The goal has been reached, so the bar takes two steps. With a current goal of 5, a next goal
  // of 10 and a progress of 5, it fills to 1, the next reward is bound, the bar drops to 0 and
  // then rises to 0.5.
  _winCountSequence.Append(FillTo(1.0f));
  _winCountSequence.AppendCallback([weak, next] {
    auto self = weak.lock();
    if (!self) return;
    self->ConfigureReward(next);
    if (auto* fill = self->_amountsOfWinSliderFill.get()) fill->SetFillAmount(0.0f);
  });
  _winCountSequence.Append(FillTo(target));
}

// Ends the queued change. Until this event arrives the pending reward stays set, so another
// appearance can start an animation for it again.
void QuickGameRewardTileView::AnimationCompleted() { _nextReward.reset(); }

std::shared_ptr<Orvex::Core::Dictionary> QuickGameRewardTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("isClaimable", Orvex::Core::Value(_isClaimable));
  return parameters;
}

void QuickMatchRewardTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  // Content is hidden until the first result, and DidLoadData fades it in; this has to come before
  // the load starts, or a quick result could be hidden again.
  if (auto* shown = view.get()) shown->FadeOutContent(false);
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void QuickMatchRewardTileViewController::ViewDidAppear(bool animated) {
  TileViewController::ViewDidAppear(animated);
  // Passed on at every appearance, as this is the point where a result queued since the last one
  // gets its animation.
  if (auto* shown = view.get()) shown->DidAppear();
}

}  // namespace VNT::Modes
