/*
 * Runs the load that must finish before the main scene can start. LoadDataAsync hands a shared
 * pointer to itself to the static Load, which announces the load, awaits RunSteps and turns its
 * outcome into calls on the view, an event and a message. RunSteps awaits the services one at a
 * time and calls Report before each stage. Report shares _step and _stepStart with RunSteps: each
 * call closes the stage before it and opens the next, so a stage counts as completed only when the
 * code gets past it.
 */
#include "shell/loadscreen/LoadScreenPresenter.h"

#include "startup/ApplicationMessages.h"
#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"

namespace VNT::Shell {

// The parameters stand in the order of the header's Dependencies list; keep the two in step when a
// service is added. The message bus goes to the base class, and Load publishes through it from
// there.
LoadScreenPresenter::LoadScreenPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Content::IVersionGetAction> versionGetAction,
    std::shared_ptr<Orvex::Content::ISegmentationResultGetAction> segmentationResultGetAction,
    std::shared_ptr<Orvex::Content::IUserRewardAutoClaimAction> userRewardAutoClaimAction,
    std::shared_ptr<Orvex::Content::IContentPreloadGroup> contentPreloadGroup,
    std::shared_ptr<Account::IUserPreloadGroup> userPreloadGroup,
    std::shared_ptr<Account::IFranchisePreloadGroup> franchisePreloadGroup,
    std::shared_ptr<Market::IMarketPreloadGroup> marketPreloadGroup,
    std::shared_ptr<Leagues::ILeaguePreloadGroup> leaguePreloadGroup,
    std::shared_ptr<Friends::ISocialFriendsPreloadAction> socialFriendsPreloadAction,
    std::shared_ptr<Modes::ISeasonGetAllAction> seasonGetAllAction,
    std::shared_ptr<Modes::IFixtureGetAllPendingAction> fixtureGetAllPendingAction,
    std::shared_ptr<Leagues::ILeagueGetByFranchiseAction> leagueGetByFranchiseAction, std::shared_ptr<Account::IUser> user,
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Leagues::ILeague> league)
    : Presenter(std::move(messageBus)),
      _versionGetAction(std::move(versionGetAction)),
      _segmentationResultGetAction(std::move(segmentationResultGetAction)),
      _userRewardAutoClaimAction(std::move(userRewardAutoClaimAction)),
      _contentPreloadGroup(std::move(contentPreloadGroup)),
      _userPreloadGroup(std::move(userPreloadGroup)),
      _franchisePreloadGroup(std::move(franchisePreloadGroup)),
      _marketPreloadGroup(std::move(marketPreloadGroup)),
      _leaguePreloadGroup(std::move(leaguePreloadGroup)),
      _socialFriendsPreloadAction(std::move(socialFriendsPreloadAction)),
      _seasonGetAllAction(std::move(seasonGetAllAction)),
      _fixtureGetAllPendingAction(std::move(fixtureGetAllPendingAction)),
      _leagueGetByFranchiseAction(std::move(leagueGetByFranchiseAction)),
      _user(std::move(user)),
      _franchise(std::move(franchise)),
      _league(std::move(league)) {}

Engine::Task<void> LoadScreenPresenter::LoadDataAsync() {
  return Load(std::static_pointer_cast<LoadScreenPresenter>(Self()));
}

// Ends the running step and starts the next. After the reset in RunSteps, the first call finds
// _step at 0 and raises nothing; the second raises step 1 with its seconds and moves on to 2.
void LoadScreenPresenter::Report(std::int32_t percentage, const char* titleKey) {
  // One reading serves as both the end of the old step and the start of the new one, so no time
  // falls between them. Time spent in the event's listeners and in the view counts towards the new
  // step.
  const auto now = std::chrono::steady_clock::now();
  if (_step > 0) _onStepCompleted.Raise(_step, std::chrono::duration<double>(now - _stepStart).count());
  ++_step;
  _stepStart = now;
  // Step counting and timing above go on when no view is bound; only the display is skipped.
  if (auto view = _view()) view->SetPreloadProgress(percentage, Engine::LocalizedString("Loadscreen", titleKey).GetLocalizedString());
}

// Static, with the presenter as a parameter: the coroutine frame holds the shared pointer, so the
// presenter outlives every await even if its owner lets go meanwhile.
Engine::Task<void> LoadScreenPresenter::Load(std::shared_ptr<LoadScreenPresenter> self) {
  self->_messageBus->Publish(Startup::ApplicationWillLoadDataMessage{});
  std::exception_ptr failure;
  // Only the steps are covered. An exception thrown by the calls after this block, such as
  // DidLoadData, is not reported as a failed load.
  try {
    co_await self->RunSteps();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    LogException(failure);
    if (auto view = self->_view()) view->DidFailToLoadData();
    self->_onLoadFailed.Raise(failure);
    co_return;
  }
  if (auto view = self->_view()) view->DidLoadData();
  self->_messageBus->Publish(Startup::ApplicationDidLoadDataMessage{});
}

// Throws when a step fails and leaves the reporting to Load. The failing step never raises its
// completion: if the market preload (step 9) throws, step 8 is the last one raised.
Engine::Task<void> LoadScreenPresenter::RunSteps() {
  const auto& user = _user->current();
  const auto& franchise = _franchise->current();
  // The session set both; without them the ids would silently be 0.
  if (!user || !franchise) throw Engine::InvalidOperationException("The load screen needs the current user and franchise.");
  // The ids are copied before the first await, so all steps work with the same user and franchise
  // even if the current ones change during the load.
  const std::int64_t userId = user->id;
  const std::int64_t franchiseId = franchise->id;
  // Starts the numbering afresh for each load; otherwise the first Report of a second load would
  // raise a step left over from the one before.
  _step = 0;

  Report(10, "Content");
  co_await _versionGetAction->ProcessAsync();
  co_await _segmentationResultGetAction->ProcessAsync();
  Report(20, "Content");
  co_await _contentPreloadGroup->ProcessAsync();
  Report(30, "User");
  co_await _userPreloadGroup->ProcessAsync();
  Report(35, "Franchise");
  co_await _franchisePreloadGroup->ProcessAsync(franchiseId);
  Report(40, "Game");
  co_await _userRewardAutoClaimAction->ProcessAsync(userId);
  Report(45, "Game");
  co_await _socialFriendsPreloadAction->ProcessAsync(userId);
  Report(50, "Game");
  co_await _seasonGetAllAction->ProcessAsync(franchiseId);
  Report(55, "Game");
  co_await _fixtureGetAllPendingAction->ProcessAsync(franchiseId);
  Report(60, "Game");
  co_await _marketPreloadGroup->ProcessAsync();
  Report(70, "Game");
  auto league = co_await _leagueGetByFranchiseAction->ProcessAsync(franchiseId);
  // A franchise without a league is a normal result, not a failure. The id may be read only in the
  // other branch, where the league is not null.
  if (!league) {
    _league->Reset();
  } else {
    co_await _leaguePreloadGroup->ProcessAsync(league->id);
  }
  Report(75, "Game");
  // No further Report follows to close step 11, so its completion is raised here.
  const auto now = std::chrono::steady_clock::now();
  _onStepCompleted.Raise(_step, std::chrono::duration<double>(now - _stepStart).count());
}

}  // namespace VNT::Shell
