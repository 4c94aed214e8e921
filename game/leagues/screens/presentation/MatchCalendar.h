#pragma once
// The league's match calendar: one franchise's season as week cells 1 to 22.
//
// MatchCalendarPresenter, loading franchise F (S the signed-in franchise, W the league's week):
//   1. together: F's league matches, the play-off bracket with projected sides, the run timer and
//      S's format entry (not F's)
//   2. F without matches: DidLoadNoData
//   3. R = F's matches mapped (interactor order); S eliminated: DidLoadData(F, W, R) as it is
//   4. otherwise, with T = max(19, W) and P' the unplayed mapped bracket entries, week by week:
//      below T F's single match or a bye week; from T on, not W: a placeholder of S's conference
//      when P' holds any match of the week, else nothing; W itself (19 or later): S's own entry of
//      P', else a bye week. Every entry timed next run + (week − W) × 86400, then sorted by week.
//   The play-off part follows S whoever is shown. Two matches of F in one week fail the load.
// DidTapMatch: Past runs the report deep link; Current/Future open the compare (away, home, mode);
// FuturePlayOff toasts "Future", bye weeks "ByeWeek" (texts of the "Match" table).
// MatchCalendarCollectionView: one section; SetDataSource reloads once (animated) centred on the
// first entry of the current week (row −1 when none); cells by state, squares of the inset width;
// only a ByeWeekCurrent cell shows the current-week border.
// MatchCalendarViewController: loads the signed-in franchise's calendar, another franchise's when
// the dropdown changes; a tapped week goes to the presenter with the report deep link ("match",
// "replay" true).
// Main thread; times are fixed when the list is built.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/presentation/navigation/UIDeepLinkDefinition.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/leagues/logic/FranchiseFormatActions.h"
#include "game/leagues/logic/LeagueActions.h"
#include "game/leagues/logic/MatchInteractor.h"
#include "game/leagues/presentation/LeagueViewModel.h"
#include "game/leagues/screens/presentation/FranchiseDropdown.h"
#include "game/match/presentation/MatchViewModels.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {

using MatchViewModelList = std::vector<Match::MatchViewModelPtr>;

class IMatchCalendarView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(std::int64_t franchiseId, std::int32_t week, MatchViewModelList matches) = 0;
};

class IMatchCalendarPresenter : public virtual Orvex::Presentation::IPresenter<IMatchCalendarView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
  virtual Engine::Task<void> LoadDataAsync(std::int64_t franchiseId) = 0;
  virtual void DidTapMatch(const Match::MatchViewModelPtr& match, const std::function<void()>& onDeeplink) = 0;
};

class MatchCalendarPresenter final : public Orvex::Presentation::Presenter<IMatchCalendarView>, public IMatchCalendarPresenter {
 public:
  static constexpr std::int32_t kFirstPlayOffWeek = 19;
  static constexpr std::int64_t kSecondsPerWeek = 86400;
  static constexpr const char* kFutureToastId = "Future";
  static constexpr const char* kByeWeekToastId = "ByeWeek";

  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Match::IMatchViewModelMapper, ILeague, Account::IFranchise,
                                         IMatchInteractor, ILeagueRunTimerGetAction, IFranchiseFormatGetAllInLeagueByFranchiseAction>;
  MatchCalendarPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Match::IMatchViewModelMapper> mapper,
                         std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
                         std::shared_ptr<IMatchInteractor> interactor, std::shared_ptr<ILeagueRunTimerGetAction> runTimerGet,
                         std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet);

  void Bind(std::shared_ptr<IMatchCalendarView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }

  Engine::Task<void> LoadDataAsync() override;
  Engine::Task<void> LoadDataAsync(std::int64_t franchiseId) override;
  void DidTapMatch(const Match::MatchViewModelPtr& match, const std::function<void()>& onDeeplink) override;

  // The calendar of F from its loaded parts (steps 2 to 8); none when F has no matches.
  std::shared_ptr<MatchViewModelList> Build(std::int64_t franchiseId, const LeagueViewModel& league,
                                            const LeagueMatchParticipantsList& matches, const LeagueMatchParticipantsList& playOffs,
                                            const LeagueRunTimerPtr& runTimer, const FranchiseFormatPtr& ownFormat);

 private:
  std::int64_t OwnFranchiseId() const;
  void Toast(const char* id, const char* key);

  std::shared_ptr<Match::IMatchViewModelMapper> _mapper;
  std::shared_ptr<ILeague> _league;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IMatchInteractor> _interactor;
  std::shared_ptr<ILeagueRunTimerGetAction> _runTimerGet;
  std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> _formatGet;
};

class MatchCalendarCollectionView : public Orvex::CollectionView::BaseCollectionView<std::int32_t, Match::MatchViewModelPtr> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, Match::MatchViewModelPtr>;
  using Base::SetDataSource;
  void SetDataSource(std::int64_t franchiseId, std::int32_t week, MatchViewModelList dataSource);

  Engine::Event<Match::MatchViewModelPtr> onMatchSelected;

 protected:
  void Awake() override;
  std::shared_ptr<Cell> GetCellForIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath& indexPath) override;
  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override;

  std::int64_t _franchiseId = 0;
};

class MatchCalendarView : public Orvex::Presentation::BaseViewControllerView, public virtual IMatchCalendarView {
 public:
  void DidLoadData(std::int64_t franchiseId, std::int32_t week, MatchViewModelList matches) override;
  void DidLoadNoData() override;
  void DidFailToLoadData() override;

  MatchCalendarCollectionView* collectionView() const { return _collectionView.get(); }
  FranchiseDropdown* dropdown() const { return _dropdown.get(); }

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<MatchCalendarCollectionView> _collectionView;
  Engine::ComponentRef<FranchiseDropdown> _dropdown;
};

class MatchCalendarViewController final
    : public Orvex::Presentation::ViewController<MatchCalendarView, IMatchCalendarView, IMatchCalendarPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // ---- Editor data ------------------------------------------------------------------------------
  std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition> _matchReportDeeplink;

 private:
  void HandleMatchSelected(const Match::MatchViewModelPtr& match);

  std::shared_ptr<MatchCalendarCollectionView> _list;
  std::shared_ptr<FranchiseDropdown> _franchises;
  Engine::Event<Match::MatchViewModelPtr>::Token _selectToken = 0;
  Engine::Event<std::int64_t>::Token _valueToken = 0;
};

}  // namespace VNT::Leagues

namespace Orvex::CollectionView {
extern template class UICollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
extern template class internal::StatusCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
extern template class BaseCollectionView<std::int32_t, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView
