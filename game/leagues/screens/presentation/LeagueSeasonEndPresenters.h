#pragma once
// The two screens that close a league season.
//
//   LeagueWorldChampionPresenter::LoadData   the current user and franchise to the bound view
//   LeagueRewardClaimPresenter               the shared reward claim (RewardClaimPresenter) with the
//       franchise's league result: once the rewards are shown, ILeagueResultGetAllAction (own
//       franchise) through the task policy; the bound view gets the newest result (the season that
//       just ended; the results arrive newest first), or a result of zeros when there is none; a
//       failure or a missing list closes the claim screen (after the policy's toast)
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "game/progression/presentation/RewardClaimPresenter.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

class ILeagueWorldChampionView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::shared_ptr<Account::UserViewModel> user,
                           std::shared_ptr<Account::FranchiseViewModel> franchise) = 0;
};

class ILeagueWorldChampionPresenter : public virtual Orvex::Presentation::IPresenter<ILeagueWorldChampionView> {
 public:
  virtual void LoadData() = 0;
};

class LeagueWorldChampionPresenter final : public Orvex::Presentation::Presenter<ILeagueWorldChampionView>,
                                           public ILeagueWorldChampionPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUser, Account::IFranchise, Orvex::Core::IMessageBus>;
  LeagueWorldChampionPresenter(std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise,
                               std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : Presenter(std::move(messageBus)), _user(std::move(user)), _franchise(std::move(franchise)) {}

  void LoadData() override;

 private:
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class ILeagueRewardClaimView : public virtual Progression::IRewardClaimView {
 public:
  virtual void DidLoadData(LeagueResultViewModelPtr result) = 0;
};

class ILeagueRewardClaimPresenter : public virtual Progression::IRewardClaimPresenter<ILeagueRewardClaimView> {};

class LeagueRewardClaimPresenter final : public Progression::RewardClaimPresenter<ILeagueRewardClaimView>,
                                         public virtual ILeagueRewardClaimPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Content::IUserRewardClaimAction, Account::IFranchise, Orvex::Core::IMessageBus,
                        Orvex::Content::IUserRewardViewModelMapper, Orvex::Content::IUserRewardGetAllAction,
                        ILeagueResultGetAllAction, ILeagueResultViewModelMapper>;
  LeagueRewardClaimPresenter(std::shared_ptr<Orvex::Content::IUserRewardClaimAction> userRewardClaimAction,
                             std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                             std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> userRewardViewModelMapper,
                             std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAllAction,
                             std::shared_ptr<ILeagueResultGetAllAction> leagueResultGetAllAction,
                             std::shared_ptr<ILeagueResultViewModelMapper> leagueResultViewModelMapper)
      : RewardClaimPresenter(std::move(userRewardClaimAction), std::move(franchise), std::move(messageBus),
                             std::move(userRewardViewModelMapper), std::move(userRewardGetAllAction)),
        _leagueResultGetAllAction(std::move(leagueResultGetAllAction)),
        _leagueResultViewModelMapper(std::move(leagueResultViewModelMapper)) {}

 protected:
  Engine::Task<void> OnRewardsLoaded(Progression::UserRewardsById models) override;

 private:
  std::shared_ptr<ILeagueResultGetAllAction> _leagueResultGetAllAction;
  std::shared_ptr<ILeagueResultViewModelMapper> _leagueResultViewModelMapper;
};

}  // namespace VNT::Leagues
