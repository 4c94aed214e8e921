#pragma once
// The own franchise's past league results: the list screen's presenter and the dashboard tile's.
//
//   LeagueResultPresenter::LoadDataAsync      ILeagueResultGetAllAction (own franchise; newest
//       first) -> DidLoadData(one view model per result, in that order); none or empty ->
//       DidLoadNoData; a failure (after the policy's toast) -> DidFailToLoadData
//   LeagueResultTilePresenter::LoadDataAsync  -> DidLoadData(results of rank 1, of rank below 15,
//       all); none, empty or a failure (after the toast) -> DidLoadData(0, 0, 0): the tile shows
//       zeros rather than a failure state
//
// Both call their view only while it is bound. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModelMappers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

class ILeagueResultListView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<LeagueResultViewModelPtr> leagueResults) = 0;
};

class ILeagueResultPresenter : public virtual Orvex::Presentation::IPresenter<ILeagueResultListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class LeagueResultPresenter final : public Orvex::Presentation::Presenter<ILeagueResultListView>,
                                    public ILeagueResultPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchise, Orvex::Core::IMessageBus, ILeagueResultGetAllAction,
                                         ILeagueResultViewModelMapper>;
  LeagueResultPresenter(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                        std::shared_ptr<ILeagueResultGetAllAction> leagueResultGetAllAction,
                        std::shared_ptr<ILeagueResultViewModelMapper> mapper)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _leagueResultGetAllAction(std::move(leagueResultGetAllAction)),
        _mapper(std::move(mapper)) {}

  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILeagueResultGetAllAction> _leagueResultGetAllAction;
  std::shared_ptr<ILeagueResultViewModelMapper> _mapper;
};

class ILeagueResultTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::int32_t worldChampionshipCount, std::int32_t playoffsCount, std::int32_t totalCount) = 0;
};

class ILeagueResultTilePresenter : public virtual Orvex::Presentation::IPresenter<ILeagueResultTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class LeagueResultTilePresenter final : public Orvex::Presentation::Presenter<ILeagueResultTileView>,
                                        public ILeagueResultTilePresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IFranchise, Orvex::Core::IMessageBus, ILeagueResultGetAllAction>;
  LeagueResultTilePresenter(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                            std::shared_ptr<ILeagueResultGetAllAction> leagueResultGetAllAction)
      : Presenter(std::move(messageBus)),
        _franchise(std::move(franchise)),
        _leagueResultGetAllAction(std::move(leagueResultGetAllAction)) {}

  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<ILeagueResultGetAllAction> _leagueResultGetAllAction;
};

// The own franchise's id, 0 without one.
std::int64_t OwnFranchiseId(const Account::IFranchise& franchise);

}  // namespace VNT::Leagues
