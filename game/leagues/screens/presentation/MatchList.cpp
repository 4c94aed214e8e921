/*
 * Loads the matches of one league week, shows them in a scrolling list and opens a screen for the
 * match picked. The first load takes its week from an initial mode, later ones from the week
 * dropdown; both end in the same LoadDataAsync(week). The presenter maps the records, looks for a
 * match of the user's own franchise and hands list, week and highlight to the view, which scrolls
 * to that row. Taps travel the other way, from the collection view's event through the controller
 * to DidSelectMatch, which publishes a routing request.
 */
#include "game/leagues/screens/presentation/MatchList.h"

#include <algorithm>

#include "framework/core/foundation/Value.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/match/presentation/IMatchReportView.h"

namespace Orvex::CollectionView {
// Explicit instantiations: the members of these templates are compiled here for string keys and
// match items. They have to stand in a namespace that encloses the templates.
template class UICollectionView<std::string, VNT::Match::MatchViewModelPtr>;
template class internal::StatusCollectionView<std::string, VNT::Match::MatchViewModelPtr>;
template class BaseCollectionView<std::string, VNT::Match::MatchViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Leagues {

using Match::MatchViewModelPtr;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;

MatchListPresenter::MatchListPresenter(std::shared_ptr<Match::IMatchViewModelMapper> mapper, std::shared_ptr<IMatchInteractor> interactor,
                                       std::shared_ptr<ILeague> league, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                       std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _interactor(std::move(interactor)),
      _league(std::move(league)),
      _franchise(std::move(franchise)) {}

std::int64_t MatchListPresenter::OwnFranchiseId() const {
  // The conditional yields a temporary, which the const reference keeps alive until the function
  // returns. Without a current franchise the id is 0.
  const auto& own = _franchise ? _franchise->current() : nullptr;
  return own ? own->id : 0;
}

Engine::Task<void> MatchListPresenter::LoadDataAsync(MatchListInitialMode mode) {
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  // In league week 5, Results loads week 4 and the other mode week 5. Without a league the number
  // computed here doesn't matter, because the overload reads the league again and reports no data.
  const std::int32_t week = league ? league->week : 0;
  // Week 0 in the first week: nothing was played yet, which the list shows as its empty state.
  return LoadDataAsync(mode == MatchListInitialMode::Results ? week - 1 : week);
}

Engine::Task<void> MatchListPresenter::LoadDataAsync(std::int32_t week) {
  // Keeps the presenter alive while the read is pending, as the callbacks use `this`.
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  Engine::Task<LeagueMatchParticipantsList> reading = _interactor->GetAllMatchesWithParticipantsAsync(league->id, std::nullopt, week);
  // Copied now, so the callback works with the league week at the time of the request. It differs
  // from `week` when another one is picked: choosing week 3 in league week 5 reads the matches of
  // 3 but passes 5 to the mapper.
  const std::int32_t currentWeek = league->week;
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onRead = [this, week, currentWeek](const LeagueMatchParticipantsList& records) {
    auto view = _view();
    if (!view) return;
    // A null result and an empty one are treated alike, as no data rather than as a failure.
    if (!records || records->empty()) {
      view->DidLoadNoData();
      return;
    }
    const std::int64_t own = OwnFranchiseId();
    std::vector<MatchViewModelPtr> matches = _mapper->MapMany(*records, currentWeek, own);
    // Takes the first match in mapped order with the own franchise on either side; null entries
    // are skipped.
    const auto found = std::find_if(matches.begin(), matches.end(), [own](const MatchViewModelPtr& match) {
      return match && (match->homeFranchiseId == own || match->awayFranchiseId == own);
    });
    // Has to be taken before `matches` is moved below, because the test against end() needs the
    // vector still filled.
    const MatchViewModelPtr highlight = found != matches.end() ? *found : nullptr;
    MatchListSections sections;
    sections.emplace("", std::move(matches));
    // The week goes back with the data, since a load started from a mode has a week the view
    // doesn't know yet.
    view->DidLoadData(week, std::move(sections), highlight);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(std::move(reading), onRead, onFailed);
}

void MatchListPresenter::DidSelectMatch(const MatchViewModelPtr& match) {
  if (!match) return;
  Orvex::Presentation::RoutingRequestMessage message;
  if (match->hasBeenPlayed) {
    // The builder runs when the request is handled, after this method may have returned, so it
    // captures the match by value. It makes a fresh Dictionary on each run.
    message.builder = [match](Orvex::Presentation::IRouter& router) {
      auto parameters = std::make_shared<Dictionary>();
      parameters->Set("match", Value(match));
      router.Route<Match::IMatchReportView>(std::move(parameters));
    };
  } else if (match->awayUser && match->homeUser) {
    // For an unplayed match with a user on both sides, the away franchise is passed as
    // "franchiseId" and the home one as "otherFranchiseId". Here the Dictionary is built up front
    // and shared with the builder.
    auto parameters = std::make_shared<Dictionary>();
    parameters->Set("franchiseId", Value(match->awayFranchiseId));
    parameters->Set("otherFranchiseId", Value(match->homeFranchiseId));
    parameters->Set("matchType", Value(match->matchMode));
    message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IFranchiseLeagueCompareView>(parameters); };
  } else {
    // Leaves before Publish, so no request goes out without a builder.
    return;  // a side without an owner, or still open
  }
  _messageBus->Publish(message);
}

}  // namespace VNT::Leagues

// ---- View ---------------------------------------------------------------------------------------

namespace VNT::Leagues {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

void MatchListCell::Configure(MatchViewModelPtr model, Orvex::CollectionView::IndexPath indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* result = _matchResultView.get()) result->Bind(model, false);
  // The state is set in both cases, not just for own matches: cells are dequeued for reuse, and
  // one that was highlighted before must return to Default.
  ApplyStyles(model && model->isOwnMatch ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
}

void MatchListCollectionView::Awake() {
  Base::Awake();
  // SetDataSource reloads itself with its scroll target; the base's own reload would come first.
  _hasAutomaticReloadDataOnSetDataSource = false;
}

void MatchListCollectionView::SetDataSource(const MatchListSections& dataSource, const MatchViewModelPtr& highlight) {
  auto sections = std::make_shared<DataSource>();
  // Remains -1 when there is no highlight or its id isn't found among the matches.
  std::int32_t row = -1;
  for (const auto& [key, matches] : dataSource) {
    sections->Add(key, std::make_shared<ItemList>(matches));
    if (key != "" || !highlight) continue;
    // Compares ids rather than pointers, so an equal match held in another object is found too.
    // With ids 11, 12, 13 and highlight 12, row becomes 1.
    for (std::size_t i = 0; i < matches.size(); ++i)
      if (matches[i] && matches[i]->id == highlight->id) {
        row = static_cast<std::int32_t>(i);
        break;
      }
  }
  // The base must hold the new sections before the reload, because the target row counts in them.
  Base::SetDataSource(sections);
  ReloadData(true, IndexPath{.section = 0, .row = row, .index = 0, .type = UICollectionViewCellType::Cell},
             Orvex::CollectionView::UICollectionViewScrollPosition::Center);
}

std::shared_ptr<MatchListCollectionView::Cell> MatchListCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  auto cell = Dequeue<MatchListCell>(indexPath);
  // Dequeue may give no cell; null is then returned unconfigured.
  if (cell) cell->Configure(GetValue(indexPath), indexPath, _shouldAnimateAppearingCells());
  return cell;
}

Engine::Vector2 MatchListCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  const auto* content = contentTransform.get();
  // Width follows the layout's inset size for the content and is 0 while either is missing; the
  // height is the same for each row.
  const float width = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  return {width, _cellHeight};
}

void MatchListCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  // The match is looked up by index path, not read from the cell. The controller's handler passes
  // it on to DidSelectMatch.
  onMatchSelected.Raise(GetValue(indexPath));
}

void MatchListView::DidLoadData(std::int32_t week, MatchListSections matches, MatchViewModelPtr highlight) {
  if (auto* list = _collectionView.get()) list->SetDataSource(matches, highlight);
  // Brings the dropdown in line with the loaded week, which matters on the first load, when nobody
  // has picked one.
  if (auto* weeks = _dropdown.get()) weeks->SetSelectedValue(week);
}

void MatchListView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  // The dropdown isn't touched, so the user can pick another week from the empty state.
  if (auto* list = _collectionView.get()) list->ShowEmptyState();
}

void MatchListView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  // Shows the same empty list as a week without matches; just the base call tells the two cases
  // apart.
  if (auto* list = _collectionView.get()) list->ShowEmptyState();
}

void MatchListViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // A context without the mode falls back to Fixtures, so the list opens on the current league
  // week.
  const auto mode = Orvex::Core::ValueOr<MatchListInitialMode>(context(), kInitialModeKey, MatchListInitialMode::Fixtures);
  if (_presenter) _presenter->LoadDataAsync(mode).Forget();
}

void MatchListViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  if (!shown) return;
  if (auto* list = shown->collectionView()) {
    // The shared pointer is kept so that RemoveListeners works on the very object the token came
    // from, without going through `view` again.
    _list = list->SharedAs<MatchListCollectionView>();
    _selectToken = _list->onMatchSelected.Add([this](MatchViewModelPtr match) {
      if (_presenter) _presenter->DidSelectMatch(match);
    });
  }
  if (auto* weeks = shown->dropdown()) {
    _weeks = weeks->SharedAs<MatchDropdown>();
    _weekToken = _weeks->onValueChanged.Add([this](std::int64_t week) {
      // Each pick starts a load of its own; the event carries 64-bit values, so the week is
      // narrowed for the presenter.
      if (_presenter) _presenter->LoadDataAsync(static_cast<std::int32_t>(week)).Forget();
    });
  }
}

void MatchListViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  // The handlers capture `this` and must not outlive the controller. Resetting the pointers and
  // tokens afterwards lets a second call pass without removing anything.
  if (_list) _list->onMatchSelected.Remove(_selectToken);
  if (_weeks) _weeks->onValueChanged.Remove(_weekToken);
  _list.reset();
  _weeks.reset();
  _selectToken = _weekToken = 0;
}

}  // namespace VNT::Leagues
