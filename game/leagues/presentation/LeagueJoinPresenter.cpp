#include "game/leagues/presentation/LeagueJoinPresenter.h"

#include <algorithm>
#include <vector>

#include "startup/ApplicationRestartRequestMessage.h"

namespace VNT::Leagues {

LeagueJoinPresenter::LeagueJoinPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                         std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ILeague> league,
                                         std::shared_ptr<ILeagueJoinAction> joinAction,
                                         std::shared_ptr<ILeagueJoinByIdAction> joinByIdAction,
                                         std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGetAction,
                                         std::shared_ptr<IFranchiseFormatDeleteAction> formatDeleteAction,
                                         std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> rewardRefreshAllAction,
                                         std::shared_ptr<Orvex::Content::IUserRewardClaimAction> rewardClaimAction,
                                         std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> rewardMapper)
    : Presenter(std::move(messageBus)),
      _franchise(std::move(franchise)),
      _league(std::move(league)),
      _joinAction(std::move(joinAction)),
      _joinByIdAction(std::move(joinByIdAction)),
      _formatGetAction(std::move(formatGetAction)),
      _formatDeleteAction(std::move(formatDeleteAction)),
      _rewardRefreshAllAction(std::move(rewardRefreshAllAction)),
      _rewardClaimAction(std::move(rewardClaimAction)),
      _rewardMapper(std::move(rewardMapper)) {}

Engine::Task<void> LeagueJoinPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const auto league = _league->current();
  const auto franchise = _franchise->current();
  if (!league || !franchise) {
    if (auto view = _view()) {
      view->SetRandomLeagueButtonInteractable(true);
      view->DidLoadData();
    }
    co_return;
  }
  bool failed = false;
  const LeagueFranchiseInput input{league->id, franchise->id};
  Engine::Task<FranchiseFormatPtr> reading = _formatGetAction->ProcessAsync(input);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onRead = [this, league](const FranchiseFormatPtr& format) {
    const bool active = format && league->week <= kLastWeek && !format->isEliminated;
    if (auto view = _view()) view->SetRandomLeagueButtonInteractable(!active);
  };
  co_await ExecuteAsync(std::move(reading), onRead, [&failed](std::exception_ptr) { failed = true; });
  if (auto view = _view()) {
    if (failed) view->DidFailToLoadData();
    else view->DidLoadData();
  }
}

Engine::Task<void> LeagueJoinPresenter::JoinLeagueAsync(std::int64_t leagueId) {
  auto keepAlive = Self();
  const auto franchise = _franchise->current();
  const std::int64_t franchiseId = franchise ? franchise->id : 0;
  if (const auto league = _league->current()) {
    bool left = false;
    const LeagueFranchiseInput leaving{league->id, franchiseId};
    Engine::Task<FranchiseFormatPtr> leave = _formatDeleteAction->ProcessAsync(leaving);
    co_await ExecuteAsync(std::move(leave), [&left](const FranchiseFormatPtr&) { left = true; });
    if (left) _league->Reset();
    else if (auto view = _view()) view->DidFailToLeaveLeague();
  }
  // The join is made before it is awaited: gcc 12 runs both arms of a conditional inside co_await
  // and destroys their temporaries twice.
  Engine::Task<LeaguePtr> join = leagueId != 0 ? _joinByIdAction->ProcessAsync(leagueId) : _joinAction->ProcessAsync();
  const auto joined = co_await ExecuteAsync(std::move(join));
  if (!joined)
    if (auto view = _view()) view->DidFailToJoinLeague();
  co_await ClaimJoinRewardsAsync();
}

Engine::Task<void> LeagueJoinPresenter::ClaimJoinRewardsAsync() {
  // Not through the policy: a failed read ends the flow with its error.
  const Orvex::Content::UserRewardList rewards = co_await _rewardRefreshAllAction->ProcessAsync();
  std::vector<std::int64_t> ids;
  if (rewards) {
    for (const auto& reward : _rewardMapper->MapMany(*rewards)) {
      if (!reward || !reward->content) continue;
      const auto& tags = reward->content->tags;
      if (std::find(tags.begin(), tags.end(), kJoinedRewardTag) != tags.end()) ids.push_back(reward->id);
    }
  }
  if (ids.empty()) {
    RequestRestart();
    co_return;
  }
  const auto franchise = _franchise->current();
  // Made before it is awaited, as the join is.
  Orvex::Content::UserRewardClaimInput claim{franchise ? franchise->id : 0, std::move(ids)};
  Engine::Task<Orvex::Content::UserRewardClaimResult> claiming = _rewardClaimAction->ProcessAsync(std::move(claim));
  bool restart = false;
  co_await ExecuteAsync(
      std::move(claiming),
      [&restart](const Orvex::Content::UserRewardClaimResult& result) { restart = result.claimed || result.granted; },
      [&restart](std::exception_ptr) { restart = true; });
  if (restart) RequestRestart();
}

void LeagueJoinPresenter::RequestRestart() { _messageBus->Publish(Startup::ApplicationRestartRequestMessage{}); }

}  // namespace VNT::Leagues
