#pragma once
// The franchise picker's data: the current league's franchises as dropdown entries (value = the
// franchise id, title = its name, in the league's order).
//
// LoadDataAsync: the league's franchises through the task policy; none (empty or missing) gives
// DidLoadNoData, a failure DidFailToLoadData, otherwise DidLoadData with the mapped entries. No
// current league counts as a league without franchises. Main thread.
#include <memory>
#include <vector>

#include "framework/presentation/presenters/Presenter.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/ui/dropdowns/IDropdownView.h"

namespace VNT::Leagues {

class IFranchiseDropdownViewModelMapper {
 public:
  virtual ~IFranchiseDropdownViewModelMapper() = default;
  virtual std::vector<UI::DropdownViewModel> MapMany(const Account::FranchiseList& franchises) = 0;
};

class FranchiseDropdownViewModelMapper final : public IFranchiseDropdownViewModelMapper {
 public:
  std::vector<UI::DropdownViewModel> MapMany(const Account::FranchiseList& franchises) override;
};

class IFranchiseDropDownPresenter : public virtual UI::IDropdownPresenter {};

class FranchiseDropdownPresenter final : public Orvex::Presentation::Presenter<UI::IDropdownView>,
                                         public IFranchiseDropDownPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<IFranchiseDropdownViewModelMapper, IFranchiseGetAllInLeagueAction, ILeague,
                                         Orvex::Core::IMessageBus>;
  FranchiseDropdownPresenter(std::shared_ptr<IFranchiseDropdownViewModelMapper> mapper,
                             std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAllInLeague,
                             std::shared_ptr<ILeague> league, std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  void Bind(std::shared_ptr<UI::IDropdownView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<IFranchiseDropdownViewModelMapper> _mapper;
  std::shared_ptr<IFranchiseGetAllInLeagueAction> _franchiseGetAllInLeague;
  std::shared_ptr<ILeague> _league;
};

}  // namespace VNT::Leagues
