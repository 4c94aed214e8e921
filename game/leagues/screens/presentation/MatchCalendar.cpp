/*
 * Builds a franchise's season calendar from league data loaded together, shows it as a list of
 * week cells and answers taps on them. The controller starts a load when its view has loaded and
 * again when the dropdown changes; the presenter gathers the parts, builds the list and hands it
 * to the view, which passes it to the collection view. A tap travels back from the collection
 * view's event through the controller to the presenter, which picks a toast, the compare route or
 * the report callback by match state. The shown franchise and the signed-in one are separate ids
 * throughout: the first picks the regular matches, the second the play-off part.
 */
#include "game/leagues/screens/presentation/MatchCalendar.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/modes/presentation/SeasonBindings.h"

namespace VNT::Leagues {

using Match::MatchState;
using Match::MatchViewModelPtr;

MatchCalendarPresenter::MatchCalendarPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                               std::shared_ptr<Match::IMatchViewModelMapper> mapper, std::shared_ptr<ILeague> league,
                                               std::shared_ptr<Account::IFranchise> franchise,
                                               std::shared_ptr<IMatchInteractor> interactor,
                                               std::shared_ptr<ILeagueRunTimerGetAction> runTimerGet,
                                               std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _league(std::move(league)),
      _franchise(std::move(franchise)),
      _interactor(std::move(interactor)),
      _runTimerGet(std::move(runTimerGet)),
      _formatGet(std::move(formatGet)) {}

// Gives 0 when no franchise is signed in, so callers need no null check but do get an id that
// stands for nobody.
std::int64_t MatchCalendarPresenter::OwnFranchiseId() const {
  const auto& own = _franchise ? _franchise->current() : nullptr;
  return own ? own->id : 0;
}

Engine::Task<void> MatchCalendarPresenter::LoadDataAsync() { return LoadDataAsync(OwnFranchiseId()); }

// The callbacks capture this, so keepAlive must hold the presenter until the co_await has
// finished. The league is taken once and captured as well: the week used to build the list and the
// week handed to the view then agree, even if the current league changes while the data loads.
Engine::Task<void> MatchCalendarPresenter::LoadDataAsync(std::int64_t franchiseId) {
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  // Built from the signed-in id rather than the franchiseId parameter, because elimination and
  // conference steer the play-off part, which does not follow the dropdown.
  const LeagueFranchiseInput ownInput{league->id, OwnFranchiseId()};
  Engine::Task<LeagueMatchParticipantsList> matches = _interactor->GetAllMatchesWithParticipantsAsync(league->id, franchiseId);
  Engine::Task<LeagueMatchParticipantsList> playOffs = _interactor->GetPlayOffsWithParticipantsAsync(league->id);
  Engine::Task<LeagueRunTimerPtr> runTimer = _runTimerGet->ProcessAsync(league->id);
  Engine::Task<FranchiseFormatPtr> ownFormat = _formatGet->ProcessAsync(ownInput);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this, franchiseId, league](const LeagueMatchParticipantsList& rows, const LeagueMatchParticipantsList& bracket,
                                              const LeagueRunTimerPtr& timer, const FranchiseFormatPtr& format) {
    std::shared_ptr<MatchViewModelList> calendar;
    // The try covers Build alone: a calendar that cannot be built is logged and shown as a failed
    // load, while an exception from the view's own DidLoadData is not caught here.
    try {
      calendar = Build(franchiseId, *league, rows, bracket, timer, format);
    } catch (...) {
      LogException(std::current_exception());
      if (auto view = _view()) view->DidFailToLoadData();
      return;
    }
    // The view is asked for again after the wait, since it may have been unbound during the load;
    // the result is then dropped.
    auto view = _view();
    if (!view) return;
    if (!calendar) view->DidLoadNoData();
    else view->DidLoadData(franchiseId, league->week, std::move(*calendar));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(matches, playOffs, runTimer, ownFormat, onLoaded, onFailed);
}

std::shared_ptr<MatchViewModelList> MatchCalendarPresenter::Build(std::int64_t franchiseId, const LeagueViewModel& league,
                                                                  const LeagueMatchParticipantsList& matches,
                                                                  const LeagueMatchParticipantsList& playOffs,
                                                                  const LeagueRunTimerPtr& runTimer, const FranchiseFormatPtr& ownFormat) {
  // A null list and an empty one count alike; the null result is what the caller turns into
  // DidLoadNoData.
  if (!matches || matches->empty()) return nullptr;
  const std::int32_t week = league.week;
  const std::int64_t own = OwnFranchiseId();
  MatchViewModelList regular = _mapper->MapMany(*matches, week, franchiseId);
  // Leaves before the steps below, so an eliminated franchise's list gets no bye weeks, no
  // play-off entries, no run times set here and no sorting.
  if (ownFormat && ownFormat->isEliminated) return std::make_shared<MatchViewModelList>(std::move(regular));

  // Null entries are filtered out along with the played ones, which lets the searches below
  // dereference entries unchecked. A null bracket leaves the list empty.
  MatchViewModelList unplayed;
  if (playOffs)
    for (auto& entry : _mapper->MapMany(*playOffs, week, franchiseId))
      if (entry && !entry->hasBeenPlayed) unplayed.push_back(std::move(entry));

  // In week 10 this is 19: weeks 1 to 18 come from the regular matches and later ones from the
  // bracket. In week 21 it is 21, so weeks 19 and 20 are filled from the shown franchise's matches
  // too, and the current week goes to the last branch below.
  const std::int32_t firstPlayOffWeek = std::max(kFirstPlayOffWeek, week);
  const std::int32_t totalWeeks = LeagueViewModelExtensions::GetTotalWeeks(league);
  const std::int32_t conferenceId = ownFormat ? ownFormat->conferenceId : 0;
  auto calendar = std::make_shared<MatchViewModelList>();
  for (std::int32_t i = 1; i <= totalWeeks; ++i) {
    if (i < firstPlayOffWeek) {
      MatchViewModelPtr single;
      // The scan has no early exit on purpose: it must reach a second match of the same week to
      // reject it.
      for (const auto& entry : regular)
        if (entry && entry->week == i) {
          if (single) throw Engine::InvalidOperationException("Sequence contains more than one matching element");
          single = entry;
        }
      calendar->push_back(single ? single : _mapper->MapByByeWeek(i, i < week, franchiseId, week));
    } else if (i != week) {
      // A week without an unplayed bracket entry adds nothing, so the list can be shorter than
      // totalWeeks and a position in it is not always the week minus one.
      const bool scheduled = std::any_of(unplayed.begin(), unplayed.end(), [i](const auto& entry) { return entry->week == i; });
      if (scheduled) calendar->push_back(_mapper->MapFuturePlayOffMatch(i, conferenceId, own, week));
    } else {
      // Reached only when the current week is itself a play-off week, because i equals week here
      // and is at least 19.
      const auto ownMatch = std::find_if(unplayed.begin(), unplayed.end(), [i, own](const auto& entry) {
        return entry->week == i && (entry->homeFranchiseId == own || entry->awayFranchiseId == own);
      });
      calendar->push_back(ownMatch != unplayed.end() ? *ownMatch : _mapper->MapByByeWeek(i, i < week, franchiseId, week));
    }
  }
  // With the next run at 1000000 and the current week 10, week 12 gets 1000000 + 2 × 86400 =
  // 1172800 and week 9 gets 913600. Without a timer the base is 0, so earlier weeks turn negative.
  const std::int64_t nextRun = runTimer ? runTimer->nextScheduleTimestamp : 0;
  for (const auto& entry : *calendar)
    if (entry) entry->simulationTimeStamp = nextRun + static_cast<std::int64_t>(entry->week - week) * kSecondsPerWeek;
  std::stable_sort(calendar->begin(), calendar->end(), [](const auto& a, const auto& b) { return a->week < b->week; });
  return calendar;
}

void MatchCalendarPresenter::Toast(const char* id, const char* key) {
  Orvex::Presentation::DisplayToastMessage toast;
  toast.id = id;
  // Copied into a string that the builder owns, so the text lookup does not depend on the caller's
  // pointer when the builder runs.
  const std::string entry = key;
  toast.builder = [entry](Orvex::Presentation::IToastView& view) { view.SetText(Engine::LocalizedString("Match", entry), {}); };
  _messageBus->Publish(toast);
}

// A null match is ignored. The callback runs synchronously and also serves any state not listed;
// it is tested first because calling an empty std::function throws.
void MatchCalendarPresenter::DidTapMatch(const MatchViewModelPtr& match, const std::function<void()>& onDeeplink) {
  if (!match) return;
  switch (match->matchState) {
    case MatchState::Current:
    case MatchState::Future: {
      // Shared with the message's builder, which keeps the parameters alive until the router has
      // used them.
      auto parameters = std::make_shared<Orvex::Core::Dictionary>();
      parameters->Set("franchiseId", Orvex::Core::Value(match->awayFranchiseId));
      parameters->Set("otherFranchiseId", Orvex::Core::Value(match->homeFranchiseId));
      parameters->Set("matchType", Orvex::Core::Value(match->matchMode));
      Orvex::Presentation::RoutingRequestMessage message;
      message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IFranchiseLeagueCompareView>(parameters); };
      _messageBus->Publish(message);
      return;
    }
    case MatchState::FuturePlayOff: Toast(kFutureToastId, "ToastFutureMatch"); return;
    case MatchState::ByeWeek:
    case MatchState::ByeWeekCurrent: Toast(kByeWeekToastId, "ToastByeWeek"); return;
    case MatchState::Past:
    default:
      if (onDeeplink) onDeeplink();
      return;
  }
}

}  // namespace VNT::Leagues

// ---- View ---------------------------------------------------------------------------------------

namespace VNT::Leagues {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;

void MatchCalendarCollectionView::Awake() {
  Base::Awake();
  // SetDataSource reloads itself with its scroll target; the base's own reload would come first.
  _hasAutomaticReloadDataOnSetDataSource = false;
}

// The franchise id is stored before the reload because the cells are configured with it.
void MatchCalendarCollectionView::SetDataSource(std::int64_t franchiseId, std::int32_t week, MatchViewModelList dataSource) {
  _franchiseId = franchiseId;
  // Searched before the list is moved away below. The row is a position, not a week: with an entry
  // for each week from 1 on, week 10 is row 9, but a list holding only played fixtures can put it
  // earlier.
  std::int32_t row = -1;
  for (std::size_t i = 0; i < dataSource.size(); ++i)
    if (dataSource[i] && dataSource[i]->week == week) {
      row = static_cast<std::int32_t>(i);
      break;
    }
  Base::SetDataSource(std::make_shared<ItemList>(std::move(dataSource)));
  ReloadData(true, IndexPath{.section = 0, .row = row, .index = 0, .type = UICollectionViewCellType::Cell},
             Orvex::CollectionView::UICollectionViewScrollPosition::Center);
}

std::shared_ptr<MatchCalendarCollectionView::Cell> MatchCalendarCollectionView::GetCellForIndexPath(const IndexPath& indexPath) {
  const MatchViewModelPtr match = GetValue(indexPath);
  const bool animate = _shouldAnimateAppearingCells();
  // Shared by the three cell types that take the shown franchise's id in Configure; the cell class
  // is given as an explicit template argument. A failed Dequeue is passed on as null.
  const auto withOpponent = [&]<class TCell>() -> std::shared_ptr<Cell> {
    auto cell = Dequeue<TCell>(indexPath);
    if (cell) cell->Configure(_franchiseId, match, indexPath, animate);
    return cell;
  };
  // A null match is treated as Past, so the other cases can rely on a match being there.
  switch (match ? match->matchState : MatchState::Past) {
    case MatchState::Current: return withOpponent.template operator()<Modes::MatchCalendarCurrentCell>();
    case MatchState::Future: return withOpponent.template operator()<Modes::MatchCalendarFutureCell>();
    case MatchState::FuturePlayOff: {
      auto cell = Dequeue<Modes::MatchCalendarPlayOffCell>(indexPath);
      if (cell) cell->Configure(match, indexPath, animate);
      return cell;
    }
    case MatchState::ByeWeek:
    case MatchState::ByeWeekCurrent: {
      auto cell = Dequeue<Modes::MatchCalendarByeWeekCell>(indexPath);
      if (cell) cell->Configure(match, indexPath, animate, match->matchState == MatchState::ByeWeekCurrent);
      return cell;
    }
    case MatchState::Past:
    default: return withOpponent.template operator()<Modes::MatchCalendarPastCell>();
  }
}

// The index path plays no part, so all cells have one size; it is zero while the layout or the
// content transform is missing.
Engine::Vector2 MatchCalendarCollectionView::SizeForItemAtIndexPath(const IndexPath&) {
  const auto* content = contentTransform.get();
  const float side = _layout && content ? _layout->GetDesiredInsetSize(*content) : 0.0f;
  return {side, side};
}

void MatchCalendarCollectionView::DidSelectItem(Cell& cell, const IndexPath& indexPath) {
  Base::DidSelectItem(cell, indexPath);
  onMatchSelected.Raise(GetValue(indexPath));
}

// Setting the dropdown matters most on the first load, where the presenter chose the franchise and
// not the user.
void MatchCalendarView::DidLoadData(std::int64_t franchiseId, std::int32_t week, MatchViewModelList matches) {
  if (auto* list = _collectionView.get()) list->SetDataSource(franchiseId, week, std::move(matches));
  if (auto* franchises = _dropdown.get()) franchises->SetSelectedValue(franchiseId);
}

void MatchCalendarView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* list = _collectionView.get()) list->ShowEmptyState();
}

void MatchCalendarView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  if (auto* list = _collectionView.get()) list->ShowEmptyState();
}

void MatchCalendarViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // The task is not awaited; its outcome arrives through the view's DidLoad and DidFail methods.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void MatchCalendarViewController::AddListeners() {
  ViewController::AddListeners();
  auto* shown = view.get();
  if (!shown) return;
  if (auto* list = shown->collectionView()) {
    // The list and the dropdown are kept as owning pointers so that RemoveListeners unsubscribes
    // from the very objects subscribed to here, whatever the view refers to by then.
    _list = list->SharedAs<MatchCalendarCollectionView>();
    _selectToken = _list->onMatchSelected.Add([this](Match::MatchViewModelPtr match) { HandleMatchSelected(match); });
  }
  if (auto* franchises = shown->dropdown()) {
    _franchises = franchises->SharedAs<FranchiseDropdown>();
    _valueToken = _franchises->onValueChanged.Add([this](std::int64_t franchiseId) {
      if (_presenter) _presenter->LoadDataAsync(franchiseId).Forget();
    });
  }
}

void MatchCalendarViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (_list) _list->onMatchSelected.Remove(_selectToken);
  if (_franchises) _franchises->onValueChanged.Remove(_valueToken);
  _list.reset();
  _franchises.reset();
  // Zero is the tokens' initial value; with the pointers reset too, a repeated call removes
  // nothing twice.
  _selectToken = _valueToken = 0;
}

void MatchCalendarViewController::HandleMatchSelected(const Match::MatchViewModelPtr& match) {
  if (!_presenter) return;
  // Held weakly so that the callback does not extend the controller's life; if the controller or
  // its navigation is gone, the tap does nothing. The match is captured by value and stays alive
  // with the callback.
  std::weak_ptr<MatchCalendarViewController> weak = SharedAs<MatchCalendarViewController>();
  const std::function<void()> onDeeplink = [weak, match] {
    auto self = weak.lock();
    if (!self) return;
    auto navigation = self->navigationController.lock();
    if (!navigation) return;
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("match", Orvex::Core::Value(match));
    data->Set("replay", Orvex::Core::Value(true));
    navigation->Open(self->_matchReportDeeplink, std::move(data), true, {}, false);
  };
  _presenter->DidTapMatch(match, onDeeplink);
}

}  // namespace VNT::Leagues
