#pragma once
// The match list's week picker: one entry per week of the league's schedule (the mapper titles the
// play-off weeks by stage and marks the previous and the current week) in the one section
// "matches", valued by week. It loads its entries when it wakes.
//
//   MatchDropdownPresenter::LoadDataAsync  the league's whole schedule through the task policy;
//                        none or empty: DidLoadNoData; a failure: DidFailToLoadData; else the entries
//   DidLoadData          the entries; the row of the remembered week selected (none matching: the
//                        selection stays), the root canvas group fades in (0.2 s, in-out sine)
//   DidLoadNoData,       the root canvas group off at once (hidden, no input)
//   DidFailToLoadData
//   SetSelectedValue(w)  loaded: the entry of week w becomes current (none: no change); before: w
//                        is remembered for DidLoadData. Never raises onValueChanged.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/collection-view/controls/BaseDropdown.h"
#include "framework/collection-view/controls/UIDropdownCell.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/ui/dropdowns/IDropdownView.h"

namespace VNT::Leagues {

class IMatchDropDownPresenter : public virtual UI::IDropdownPresenter {};

class MatchDropdownPresenter final : public Orvex::Presentation::Presenter<UI::IDropdownView>, public IMatchDropDownPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Match::IMatchDropdownViewModelMapper, IMatchInteractor, ILeague, Orvex::Core::IMessageBus>;
  MatchDropdownPresenter(std::shared_ptr<Match::IMatchDropdownViewModelMapper> mapper, std::shared_ptr<IMatchInteractor> interactor,
                         std::shared_ptr<ILeague> league, std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  void Bind(std::shared_ptr<UI::IDropdownView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;

 private:
  std::shared_ptr<Match::IMatchDropdownViewModelMapper> _mapper;
  std::shared_ptr<IMatchInteractor> _interactor;
  std::shared_ptr<ILeague> _league;
};

class MatchDropdown : public Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell>, public UI::IDropdownView {
 public:
  static constexpr const char* kSection = "matches";

  void Constructor(std::shared_ptr<IMatchDropDownPresenter> presenter);

  void DidLoadData(std::vector<UI::DropdownViewModel> models) override;
  void DidLoadNoData() override { Hide(); }
  void DidFailToLoadData() override { Hide(); }
  void SetSelectedValue(std::int32_t selectedValue);

  bool isLoaded() const { return _isLoaded; }

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;

 private:
  void SelectValue(std::int32_t value);
  void Hide();

  std::shared_ptr<IMatchDropDownPresenter> _presenter;
  std::int32_t _initialValue = 0;
  bool _isLoaded = false;
};

}  // namespace VNT::Leagues
