#pragma once
// The load screen's presenter. LoadDataAsync publishes ApplicationWillLoadDataMessage, then runs the
// steps strictly one after another, each reported to the bound view (if any) before its work with a
// title from the table "Loadscreen":
//    1  10 "Content"    content version, then segmentation
//    2  20 "Content"    the content preload group
//    3  30 "User"       the user preload group
//    4  35 "Franchise"  the franchise preload group (franchise id)
//    5  40 "Game"       automatic claim of user rewards (user id)
//    6  45 "Game"       friends preload (user id)
//    7  50 "Game"       seasons (franchise id)
//    8  55 "Game"       pending fixtures (franchise id)
//    9  60 "Game"       the market preload group
//   10  70 "Game"       the franchise's league: none resets ILeague (no event), else its preload group
//   11  75 "Game"       nothing
// then DidLoadData on the bound view and ApplicationDidLoadDataMessage. Any failure ends the load:
// logged, DidFailToLoadData on the bound view, `onLoadFailed` (the view offers a restart there);
// the finished message is not published. `onStepCompleted` reports each step and its seconds.
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "startup/account/logic/AccountGroups.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "engine/base/Event.h"
#include "framework/content/core/ContentPreloadGroupAction.h"
#include "framework/content/core/VersionGetAction.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/content/segmentation/SegmentationResultActions.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/friends/logic/FriendActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/market/logic/MarketActions.h"
#include "game/modes/logic/ModeActions.h"

namespace VNT::Shell {

class ILoadScreenView : public virtual Orvex::Presentation::IView {
 public:
  virtual void SetPreloadProgress(std::int32_t percentage, const std::string& title) = 0;
  virtual void DidLoadData() = 0;
};

class ILoadScreenPresenter : public virtual Orvex::Presentation::IPresenter<ILoadScreenView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Event<std::exception_ptr>& onLoadFailed() = 0;
  virtual Engine::Event<std::int32_t, double>& onStepCompleted() = 0;
};

class LoadScreenPresenter final : public Orvex::Presentation::Presenter<ILoadScreenView>, public ILoadScreenPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IVersionGetAction, Orvex::Content::ISegmentationResultGetAction,
                        Orvex::Content::IUserRewardAutoClaimAction, Orvex::Content::IContentPreloadGroup,
                        Account::IUserPreloadGroup, Account::IFranchisePreloadGroup, Market::IMarketPreloadGroup,
                        Leagues::ILeaguePreloadGroup, Friends::ISocialFriendsPreloadAction, Modes::ISeasonGetAllAction,
                        Modes::IFixtureGetAllPendingAction, Leagues::ILeagueGetByFranchiseAction, Account::IUser,
                        Account::IFranchise, Leagues::ILeague>;
  LoadScreenPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                      std::shared_ptr<Orvex::Content::IVersionGetAction> versionGetAction,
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
                      std::shared_ptr<Leagues::ILeagueGetByFranchiseAction> leagueGetByFranchiseAction,
                      std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise,
                      std::shared_ptr<Leagues::ILeague> league);

  void Bind(std::shared_ptr<ILoadScreenView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  Engine::Event<std::exception_ptr>& onLoadFailed() override { return _onLoadFailed; }
  Engine::Event<std::int32_t, double>& onStepCompleted() override { return _onStepCompleted; }

 private:
  static Engine::Task<void> Load(std::shared_ptr<LoadScreenPresenter> self);
  Engine::Task<void> RunSteps();
  void Report(std::int32_t percentage, const char* titleKey);

  std::shared_ptr<Orvex::Content::IVersionGetAction> _versionGetAction;
  std::shared_ptr<Orvex::Content::ISegmentationResultGetAction> _segmentationResultGetAction;
  std::shared_ptr<Orvex::Content::IUserRewardAutoClaimAction> _userRewardAutoClaimAction;
  std::shared_ptr<Orvex::Content::IContentPreloadGroup> _contentPreloadGroup;
  std::shared_ptr<Account::IUserPreloadGroup> _userPreloadGroup;
  std::shared_ptr<Account::IFranchisePreloadGroup> _franchisePreloadGroup;
  std::shared_ptr<Market::IMarketPreloadGroup> _marketPreloadGroup;
  std::shared_ptr<Leagues::ILeaguePreloadGroup> _leaguePreloadGroup;
  std::shared_ptr<Friends::ISocialFriendsPreloadAction> _socialFriendsPreloadAction;
  std::shared_ptr<Modes::ISeasonGetAllAction> _seasonGetAllAction;
  std::shared_ptr<Modes::IFixtureGetAllPendingAction> _fixtureGetAllPendingAction;
  std::shared_ptr<Leagues::ILeagueGetByFranchiseAction> _leagueGetByFranchiseAction;
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<Leagues::ILeague> _league;
  Engine::Event<std::exception_ptr> _onLoadFailed;
  Engine::Event<std::int32_t, double> _onStepCompleted;
  std::int32_t _step = 0;
  std::chrono::steady_clock::time_point _stepStart;
};

}  // namespace VNT::Shell
