#pragma once
// The league's match list: every match of one week as result rows, the own match highlighted and
// centred, a week picker above.
//
// MatchListPresenter
//   LoadDataAsync(mode)  Fixtures: the league's current week W; Results: W - 1
//   LoadDataAsync(k)     week k's matches with their sides through the task policy; none:
//                        DidLoadNoData; else one section "" in the interactor's order and the first
//                        match of the signed-in franchise as the highlight -> DidLoadData(k, ...);
//                        a failure: DidFailToLoadData
//   DidSelectMatch       played: the report ("match" only); unplayed with both owners: the
//                        compare (away, home, mode); otherwise nothing
// MatchListCollectionView: SetDataSource reloads once (animated) centred on the highlight's row
//   (row -1 without one); rows as wide as the inset content and `_cellHeight` high, bound
//   unreversed, Highlighted for an own match and Default otherwise.
// MatchListViewController: loads by the context's "MatchListInitialMode" (default Fixtures), then
//   the week the picker gives; a tapped row goes to the presenter.
// Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/contracts/IView.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/screens/presentation/MatchDropdown.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/match/presentation/MatchViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

enum class MatchListInitialMode : std::int32_t { Fixtures = 0, Results = 1 };

using MatchListSections = std::map<std::string, std::vector<Match::MatchViewModelPtr>>;

class IMatchListView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::int32_t week, MatchListSections matches, Match::MatchViewModelPtr highlight) = 0;
};

class IMatchListPresenter : public virtual Orvex::Presentation::IPresenter<IMatchListView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(MatchListInitialMode mode) = 0;
  virtual Engine::Task<void> LoadDataAsync(std::int32_t week) = 0;
  virtual void DidSelectMatch(const Match::MatchViewModelPtr& match) = 0;
};

class MatchListPresenter final : public Orvex::Presentation::Presenter<IMatchListView>, public IMatchListPresenter {
 public:
  using Dependencies =
      Orvex::Core::Deps<Match::IMatchViewModelMapper, IMatchInteractor, ILeague, Orvex::Core::IMessageBus, Account::IFranchise>;
  MatchListPresenter(std::shared_ptr<Match::IMatchViewModelMapper> mapper, std::shared_ptr<IMatchInteractor> interactor,
                     std::shared_ptr<ILeague> league, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                     std::shared_ptr<Account::IFranchise> franchise);

  void Bind(std::shared_ptr<IMatchListView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync(MatchListInitialMode mode) override;
  Engine::Task<void> LoadDataAsync(std::int32_t week) override;
  void DidSelectMatch(const Match::MatchViewModelPtr& match) override;

 private:
  std::int64_t OwnFranchiseId() const;

  std::shared_ptr<Match::IMatchViewModelMapper> _mapper;
  std::shared_ptr<IMatchInteractor> _interactor;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
};

class MatchListCell : public Orvex::CollectionView::BaseCollectionViewCell<Match::MatchViewModelPtr> {
 public:
  using BaseCollectionViewCell::Configure;
  void Configure(Match::MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) override;

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<MatchResultView> _matchResultView;
};

class MatchListCollectionView : public Orvex::CollectionView::BaseCollectionView<std::string, Match::MatchViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::string, Match::MatchViewModelPtr>;
  using Base::SetDataSource;
  void SetDataSource(const MatchListSections& dataSource, const Match::MatchViewModelPtr& highlight);

  Engine::Event<Match::MatchViewModelPtr> onMatchSelected;

  // ---- Editor data ------------------------------------------------------------------------------
  float _cellHeight = 0;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;
};

class MatchListView : public Orvex::Presentation::BaseViewControllerView, public virtual IMatchListView {
 public:
  void DidLoadData(std::int32_t week, MatchListSections matches, Match::MatchViewModelPtr highlight) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  MatchListCollectionView* collectionView() const { return _collectionView.get(); }
  MatchDropdown* dropdown() const { return _dropdown.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<MatchListCollectionView> _collectionView;
  Engine::ComponentRef<MatchDropdown> _dropdown;
};

class MatchListViewController final
    : public Orvex::Presentation::ViewController<MatchListView, IMatchListView, IMatchListPresenter> {
 public:
  static constexpr const char* kInitialModeKey = "MatchListInitialMode";

  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

 private:
  std::shared_ptr<MatchListCollectionView> _list;
  std::shared_ptr<MatchDropdown> _weeks;
  Engine::Event<Match::MatchViewModelPtr>::Token _selectToken = 0;
  Engine::Event<std::int64_t>::Token _weekToken = 0;
};

}  // namespace VNT::Leagues

namespace Orvex::CollectionView {
extern template class UICollectionView<std::string, VNT::Match::MatchViewModelPtr>;
extern template class internal::StatusCollectionView<std::string, VNT::Match::MatchViewModelPtr>;
extern template class BaseCollectionView<std::string, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView
