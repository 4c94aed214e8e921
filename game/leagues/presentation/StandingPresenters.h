#pragma once
// The standings screens' presenters: the league table and the own division's tile.
//
// LoadDataAsync (both): the league's standings, franchises and users together through the task
// policy; a failure gives DidFailToLoadData.
//   list  every standing mapped for the own franchise, delivered as it is (an empty table too)
//   tile  the own division's standings mapped, ordered by conference (descending), division, seed
//         (stable); the own row and its place + 1. No own standing there fails the load as a
//         failed request does (logged, DidFailToLoadData).
// OpenFranchiseCompare(id): another franchise opens the comparison (own, tapped, League); the own
// id does nothing. Main thread.
#include <cstdint>
#include <memory>

#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/StandingActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

enum class StandingFilter : std::int32_t { All = 0, Conference = 1, Division = 2 };

class IStandingListView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::vector<StandingViewModelPtr> models) = 0;
};

class IStandingTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(StandingViewModelPtr model, std::int32_t rank) = 0;
};

class IStandingListPresenter : public virtual Orvex::Presentation::IPresenter<IStandingListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual void OpenFranchiseCompare(std::int64_t franchiseId) = 0;
};

class IStandingTilePresenter : public virtual Orvex::Presentation::IPresenter<IStandingTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

namespace internal {
// What both presenters are built with and load.
class StandingLoad {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, IStandingViewModelMapper, ILeague, Account::IFranchise,
                                         IStandingGetAllAction, IFranchiseGetAllInLeagueAction, IUserGetAllInLeagueAction>;
  StandingLoad(std::shared_ptr<IStandingViewModelMapper> mapper, std::shared_ptr<ILeague> league,
               std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IStandingGetAllAction> standingGetAll,
               std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAll, std::shared_ptr<IUserGetAllInLeagueAction> userGetAll)
      : _mapper(std::move(mapper)),
        _league(std::move(league)),
        _franchise(std::move(franchise)),
        _standingGetAll(std::move(standingGetAll)),
        _franchiseGetAll(std::move(franchiseGetAll)),
        _userGetAll(std::move(userGetAll)) {}

  std::int64_t OwnFranchiseId() const;
  std::int64_t LeagueId() const;

  std::shared_ptr<IStandingViewModelMapper> _mapper;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IStandingGetAllAction> _standingGetAll;
  std::shared_ptr<IFranchiseGetAllInLeagueAction> _franchiseGetAll;
  std::shared_ptr<IUserGetAllInLeagueAction> _userGetAll;
};
}  // namespace internal

class StandingListPresenter final : public Orvex::Presentation::Presenter<IStandingListView>,
                                    public IStandingListPresenter,
                                    internal::StandingLoad {
 public:
  using StandingLoad::Dependencies;
  StandingListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IStandingViewModelMapper> mapper,
                        std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                        std::shared_ptr<IStandingGetAllAction> standingGetAll,
                        std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAll,
                        std::shared_ptr<IUserGetAllInLeagueAction> userGetAll);

  void Bind(std::shared_ptr<IStandingListView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;
  void OpenFranchiseCompare(std::int64_t franchiseId) override;
};

class StandingTilePresenter final : public Orvex::Presentation::Presenter<IStandingTileView>,
                                    public IStandingTilePresenter,
                                    internal::StandingLoad {
 public:
  using StandingLoad::Dependencies;
  StandingTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IStandingViewModelMapper> mapper,
                        std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                        std::shared_ptr<IStandingGetAllAction> standingGetAll,
                        std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAll,
                        std::shared_ptr<IUserGetAllInLeagueAction> userGetAll);

  void Bind(std::shared_ptr<IStandingTileView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync() override;
};

}  // namespace VNT::Leagues
