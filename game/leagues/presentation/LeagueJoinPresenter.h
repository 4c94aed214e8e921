#pragma once
// The league-join screens' presenter (least form: the plain screen and the join; the invitation
// form, the tier and the alerts are not built).
//
// LoadDataAsync: no current league: the random league may be joined; a current league: the
// franchise's format entry in it through the task policy, and the random league may be joined
// unless the franchise still plays there (week at most 22, not eliminated). Then DidLoadData; a
// failed read gives DidFailToLoadData.
//
// JoinLeagueAsync(leagueId), after the screen showed the loading screen:
//   1. a current league is left first (through the policy): ILeague reset; a failure gives
//      DidFailToLeaveLeague and the join goes on
//   2. the join, by id when `leagueId` is not 0, else a random league (through the policy); none
//      or a failure gives DidFailToJoinLeague and the flow goes on
//   3. the join rewards: the waiting rewards read anew; the ids of those whose content is tagged
//      "League:Joined", in order. None: ApplicationRestartRequestMessage at once; else the claim for
//      the current franchise (through the policy), then the restart request, also when the claim
//      failed; a claim answered with neither list requests nothing
// A failure of the reward read itself ends the flow without a restart (the task fails with it).
// Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/presentation/ILeagueJoinView.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

class ILeagueJoinPresenter : public virtual Orvex::Presentation::IPresenter<ILeagueJoinView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> JoinLeagueAsync(std::int64_t leagueId) = 0;
};

class LeagueJoinPresenter final : public Orvex::Presentation::Presenter<ILeagueJoinView>, public ILeagueJoinPresenter {
 public:
  // The tag of the rewards the server grants for joining a league.
  static constexpr const char* kJoinedRewardTag = "League:Joined";
  // The last week of a league's play (the final); later the franchise counts as free to join.
  static constexpr std::int32_t kLastWeek = 22;

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IFranchise, ILeague, ILeagueJoinAction, ILeagueJoinByIdAction,
                        IFranchiseFormatGetAllInLeagueByFranchiseAction, IFranchiseFormatDeleteAction,
                        Orvex::Content::IUserRewardRefreshAllAction, Orvex::Content::IUserRewardClaimAction,
                        Orvex::Content::IUserRewardViewModelMapper>;
  LeagueJoinPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchise> franchise,
                      std::shared_ptr<ILeague> league, std::shared_ptr<ILeagueJoinAction> joinAction,
                      std::shared_ptr<ILeagueJoinByIdAction> joinByIdAction,
                      std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGetAction,
                      std::shared_ptr<IFranchiseFormatDeleteAction> formatDeleteAction,
                      std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> rewardRefreshAllAction,
                      std::shared_ptr<Orvex::Content::IUserRewardClaimAction> rewardClaimAction,
                      std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> rewardMapper);

  void Bind(std::shared_ptr<ILeagueJoinView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> JoinLeagueAsync(std::int64_t leagueId) override;

 private:
  Engine::Task<void> ClaimJoinRewardsAsync();
  void RequestRestart();

  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<ILeagueJoinAction> _joinAction;
  std::shared_ptr<ILeagueJoinByIdAction> _joinByIdAction;
  std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> _formatGetAction;
  std::shared_ptr<IFranchiseFormatDeleteAction> _formatDeleteAction;
  std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> _rewardRefreshAllAction;
  std::shared_ptr<Orvex::Content::IUserRewardClaimAction> _rewardClaimAction;
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _rewardMapper;
};

}  // namespace VNT::Leagues
