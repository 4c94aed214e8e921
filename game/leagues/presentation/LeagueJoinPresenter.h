#pragma once
// The league-join screens' presenter.
//
// LoadDataAsync: the franchise's tier; no current league: the random league may be joined; a
// current league: the franchise's format entry in it through the task policy. With an entry the
// franchise is active while the week is at most 22 and it is neither eliminated nor gone; then the
// random league stays shut and the already-in-league alert (its button removes every league-join
// screen) shows. Then DidLoadData; a failed read gives DidFailToLoadData and leaves the franchise
// inactive.
//
// LoadInviterDataAsync(user, league, notify): the inviter entry, the plain load, then together the
// inviter's user, franchise and league, that league's format entries and the player's friends.
// No inviter franchise: DidLoadNoInviterData. Else the inviter shows; a league missing or past week
// 22: the not-found alert, inviter button off; the friends in it (a count of 0 shows nothing); an
// active franchise: inviter button off; tier levels that differ: the tier alert, inviter button
// off; a full league (32 entries): inviter button off, the already-started alert when `notify`;
// else the inviter button on. Any failure: DidFailToLoadData.
//
// JoinLeagueAsync(leagueId), after the screen showed the loading screen:
//   1. a current league is left first (through the policy): ILeague reset; a failure gives
//      DidFailToLeaveLeague and the join goes on
//   2. the join, by id when `leagueId` is not 0, else a random league (through the policy); none
//      or a failure gives DidFailToJoinLeague and the flow goes on
//   3. the join rewards: the waiting rewards read anew; the ids of those whose content is tagged
//      "League:Joined", in order. None: ApplicationRestartRequestMessage at once; else the claim for
//      the current franchise (through the policy), then the restart request
// The restart is requested also when the reward read fails or the claim fails or answers with
// neither list: the server holds the join, and the loading screen in front would otherwise stay.
// Main thread.
#include <cstdint>
#include <memory>

#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/content/presentation/Tiers.h"
#include "game/friends/logic/FriendActions.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/LeagueJoinActions.h"
#include "game/leagues/presentation/ILeagueJoinView.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "startup/account/logic/FranchiseActions.h"
#include "startup/account/logic/UserActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Leagues {

class ILeagueJoinPresenter : public virtual Orvex::Presentation::IPresenter<ILeagueJoinView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> LoadInviterDataAsync(std::int64_t inviterUserId, std::int64_t inviterLeagueId,
                                                  bool notifyWhenLeagueWasStarted) = 0;
  virtual Engine::Task<void> JoinLeagueAsync(std::int64_t leagueId) = 0;
};

class LeagueJoinPresenter final : public Orvex::Presentation::Presenter<ILeagueJoinView>, public ILeagueJoinPresenter {
 public:
  // The tag of the rewards the server grants for joining a league.
  static constexpr const char* kJoinedRewardTag = "League:Joined";
  // The last week of a league's play (the final); later the franchise counts as free to join.
  static constexpr std::int32_t kLastWeek = 22;
  // A league of this many franchises is full and under way.
  static constexpr std::size_t kFullLeague = 32;

  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IUser, Account::IFranchise, ILeague, Orvex::Content::ITierCollection,
                        Account::IUserGetByIdAction, Account::IUserViewModelMapper, Account::IFranchiseGetByUserAction,
                        Account::IFranchiseViewModelMapper, ILeagueJoinAction, ILeagueJoinByIdAction, ILeagueGetByIdAction,
                        IFranchiseFormatDeleteAction, IFranchiseFormatGetAllInLeagueAction,
                        IFranchiseFormatGetAllInLeagueByFranchiseAction, Friends::IFriendGetAllAction,
                        Orvex::Content::IUserRewardRefreshAllAction, Orvex::Content::IUserRewardClaimAction,
                        Orvex::Content::IUserRewardViewModelMapper>;
  LeagueJoinPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IUser> user,
                      std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<ILeague> league,
                      std::shared_ptr<Orvex::Content::ITierCollection> tiers,
                      std::shared_ptr<Account::IUserGetByIdAction> userGetByIdAction,
                      std::shared_ptr<Account::IUserViewModelMapper> userMapper,
                      std::shared_ptr<Account::IFranchiseGetByUserAction> franchiseGetByUserAction,
                      std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseMapper,
                      std::shared_ptr<ILeagueJoinAction> joinAction, std::shared_ptr<ILeagueJoinByIdAction> joinByIdAction,
                      std::shared_ptr<ILeagueGetByIdAction> leagueGetByIdAction,
                      std::shared_ptr<IFranchiseFormatDeleteAction> formatDeleteAction,
                      std::shared_ptr<IFranchiseFormatGetAllInLeagueAction> formatGetAllAction,
                      std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGetAction,
                      std::shared_ptr<Friends::IFriendGetAllAction> friendGetAllAction,
                      std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> rewardRefreshAllAction,
                      std::shared_ptr<Orvex::Content::IUserRewardClaimAction> rewardClaimAction,
                      std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> rewardMapper);

  void Bind(std::shared_ptr<ILeagueJoinView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> LoadInviterDataAsync(std::int64_t inviterUserId, std::int64_t inviterLeagueId,
                                          bool notifyWhenLeagueWasStarted) override;
  Engine::Task<void> JoinLeagueAsync(std::int64_t leagueId) override;

 private:
  Engine::Task<void> ClaimJoinRewardsAsync();
  void RequestRestart();
  std::int32_t TierLevel(std::int32_t tierPoints) const;
  // One "League" alert named by its entries' stem ("League_Join_Alert_<stem>_Title" ...).
  void ShowAlert(const char* stem, bool closable, std::function<void()> afterDismiss = {});

  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Orvex::Content::ITierCollection> _tiers;
  std::shared_ptr<Account::IUserGetByIdAction> _userGetByIdAction;
  std::shared_ptr<Account::IUserViewModelMapper> _userMapper;
  std::shared_ptr<Account::IFranchiseGetByUserAction> _franchiseGetByUserAction;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseMapper;
  std::shared_ptr<ILeagueJoinAction> _joinAction;
  std::shared_ptr<ILeagueJoinByIdAction> _joinByIdAction;
  std::shared_ptr<ILeagueGetByIdAction> _leagueGetByIdAction;
  std::shared_ptr<IFranchiseFormatDeleteAction> _formatDeleteAction;
  std::shared_ptr<IFranchiseFormatGetAllInLeagueAction> _formatGetAllAction;
  std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> _formatGetAction;
  std::shared_ptr<Friends::IFriendGetAllAction> _friendGetAllAction;
  std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> _rewardRefreshAllAction;
  std::shared_ptr<Orvex::Content::IUserRewardClaimAction> _rewardClaimAction;
  std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> _rewardMapper;
  bool _isActiveInLeague = false;
};

}  // namespace VNT::Leagues
