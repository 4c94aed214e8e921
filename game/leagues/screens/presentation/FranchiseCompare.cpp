/*
 * Loads and shows two franchises side by side: users, franchises, players, averaged statistics and
 * recent matches. The controller reads both ids and the mode from its context and starts
 * LoadDataAsync; the presenter fetches in stages, maps the rows and pushes each stage to the view.
 * The view fills its left and right side while the content stays hidden, and reveals it only when
 * DidLoadAllData arrives with no failure recorded. A tapped match travels back from the view's
 * event through the controller to the presenter, which publishes a route or a toast. A change in
 * user strength reloads the players alone, using the ids remembered from the last full load.
 */
#include "game/leagues/screens/presentation/FranchiseCompare.h"

#include <algorithm>
#include <utility>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/match/presentation/IMatchReportView.h"
#include "game/modes/logic/MatchStatisticsActions.h"

namespace VNT::Leagues {

using Modes::MatchMode;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using PlayerList = IFranchiseLeagueCompareView::PlayerList;
using MatchList = IFranchiseLeagueCompareView::MatchList;

namespace {

// Sorts the list, taken by value, from highest to lowest primary rating. A null entry counts as 0,
// and the stable sort keeps equal ratings in the order the mapper gave them: 70a, null, 85, 70b
// becomes 85, 70a, 70b, null.
PlayerList SortedByRating(PlayerList players) {
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    return (a ? a->primaryRating() : 0) > (b ? b->primaryRating() : 0);
  });
  return players;
}

bool IsEmpty(const Players::UserPlayerList& players) { return players.empty(); }

}  // namespace

// ---- Presenter ----------------------------------------------------------------------------------

std::vector<MatchMode> FranchiseComparePresenter::ModesFor(MatchMode mode) {
  // The mode asked for leads the list and the other three follow, so matches from all four modes
  // can be requested whichever one opened the screen. League has no case because
  // LoadMatchDataAsync sends it to LoadLeagueMatchDataAsync; a mode without a case gives an empty
  // list.
  switch (mode) {
    case MatchMode::QuickGame:
      return {MatchMode::QuickGame, MatchMode::League, MatchMode::WeekendLeague, MatchMode::DuelMatch};
    case MatchMode::DuelMatch:
      return {MatchMode::DuelMatch, MatchMode::QuickGame, MatchMode::League, MatchMode::WeekendLeague};
    case MatchMode::WeekendLeague:
      return {MatchMode::WeekendLeague, MatchMode::QuickGame, MatchMode::League, MatchMode::DuelMatch};
    default:
      return {};
  }
}

// The session franchise, the league and the user strength are tested for null where they are used.
// The actions and mappers are dereferenced without a test, so they must be supplied.
FranchiseComparePresenter::FranchiseComparePresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IFranchiseGetByIdAction> franchiseGetByIdAction,
    std::shared_ptr<Account::IUserGetByFranchiseAction> userGetByFranchiseAction,
    std::shared_ptr<Players::IUserPlayerGetAllByFranchiseAction> userPlayerGetAllByFranchiseAction,
    std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
    std::shared_ptr<IMatchGetRecentLeagueWithParticipantsAction> matchGetRecentLeagueWithParticipantsAction,
    std::shared_ptr<IMatchGetRecentWithParticipantsAction> matchGetRecentWithParticipantsAction,
    std::shared_ptr<Account::IUserViewModelMapper> userViewModelMapper, std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseViewModelMapper,
    std::shared_ptr<ILeagueMatchStaticsViewModelMapper> statisticsMapper, std::shared_ptr<Match::IMatchViewModelMapper> leagueMatchViewModelMapper,
    std::shared_ptr<Modes::IMatchViewModelMapper> modeMatchViewModelMapper, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<ILeague> league, std::shared_ptr<Account::IUserStrength> userStrength)
    : Presenter(std::move(messageBus)),
      _franchiseGetByIdAction(std::move(franchiseGetByIdAction)),
      _userGetByFranchiseAction(std::move(userGetByFranchiseAction)),
      _userPlayerGetAllByFranchiseAction(std::move(userPlayerGetAllByFranchiseAction)),
      _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)),
      _matchGetRecentLeagueWithParticipantsAction(std::move(matchGetRecentLeagueWithParticipantsAction)),
      _matchGetRecentWithParticipantsAction(std::move(matchGetRecentWithParticipantsAction)),
      _userViewModelMapper(std::move(userViewModelMapper)),
      _franchiseViewModelMapper(std::move(franchiseViewModelMapper)),
      _statisticsMapper(std::move(statisticsMapper)),
      _leagueMatchViewModelMapper(std::move(leagueMatchViewModelMapper)),
      _modeMatchViewModelMapper(std::move(modeMatchViewModelMapper)),
      _franchise(std::move(franchise)),
      _league(std::move(league)),
      _userStrength(std::move(userStrength)) {}

void FranchiseComparePresenter::Bind(std::shared_ptr<IFranchiseLeagueCompareView> view) {
  Presenter::Bind(std::move(view));
  // The token doubles as a guard: binding again while subscribed does not add a second handler,
  // which would reload the players twice for each update.
  if (_userStrength && !_userStrengthToken) {
    std::weak_ptr<Orvex::Presentation::PresenterBase> weak = Self();
    auto* self = this;
    // The handler holds the presenter weakly, so the subscription does not keep it alive. The raw
    // pointer is used only after the lock succeeds, and the locked pointer holds the object during
    // the call.
    _userStrengthToken = _userStrength->onUpdated().Add([weak, self] {
      if (auto alive = weak.lock()) self->HandleOnUserStrengthUpdated();
    });
  }
}

void FranchiseComparePresenter::Unbind() {
  // Unsubscribes before the base lets go of the view. Clearing the token afterwards is what allows
  // a later Bind to subscribe again.
  if (_userStrength && _userStrengthToken) _userStrength->onUpdated().Remove(*_userStrengthToken);
  _userStrengthToken.reset();
  Presenter::Unbind();
}

// Nobody waits for this reload and its result is dropped: new players reach the view through
// DidLoadPlayers, and a failure is reported inside LoadPlayersAsync.
void FranchiseComparePresenter::HandleOnUserStrengthUpdated() { LoadPlayersAsync(_trackedFranchiseId, _trackedOtherFranchiseId).Forget(); }

// Separates two endings: true means the requests succeeded but something needed was missing, false
// means that a request or a later step failed. If the view has gone there is nobody to tell and
// the call does nothing.
void FranchiseComparePresenter::ShowFailure(bool noData) {
  auto view = _view();
  if (!view) return;
  if (noData) view->DidLoadNoData();
  else view->DidFailToLoadData();
}

// Runs the load in strict stages: users and franchises, then players, then matches, then the
// closing calls. A stage that fails has already told the view, so the stages after it are skipped
// and DidLoadAllData is not sent.
Engine::Task<void> FranchiseComparePresenter::LoadDataAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId, MatchMode matchMode) {
  // Kept in the coroutine's frame so that the presenter lasts through the suspensions; members are
  // used again after each co_await.
  auto keepAlive = Self();
  // Stored before the first co_await, so that a user strength update arriving during the load
  // already refers to the new pair.
  _trackedFranchiseId = franchiseId;
  _trackedOtherFranchiseId = otherFranchiseId;

  auto franchiseRead = _franchiseGetByIdAction->ProcessAsync(franchiseId);
  auto otherFranchiseRead = _franchiseGetByIdAction->ProcessAsync(otherFranchiseId);
  auto userRead = _userGetByFranchiseAction->ProcessAsync(franchiseId);
  auto otherUserRead = _userGetByFranchiseAction->ProcessAsync(otherFranchiseId);
  // The failure callback can only report, not end the coroutine, so it sets this flag for the
  // check after the co_await. The flag tells a failed request apart from one that succeeded with
  // null results. Capturing it by reference works because it lives in the suspended frame.
  bool failed = false;
  auto onLoaded = [](const Account::FranchisePtr&, const Account::FranchisePtr&, const Account::UserPtr&, const Account::UserPtr&) {};
  auto onFailure = [this, &failed](std::exception_ptr) {
    failed = true;
    ShowFailure(false);
  };
  const auto loaded = co_await ExecuteAsync(franchiseRead, otherFranchiseRead, userRead, otherUserRead, onLoaded, onFailure);
  if (failed) co_return;
  const auto& [franchise, otherFranchise, user, otherUser] = loaded;
  // Both sides must be complete. One missing user or franchise ends the load as having no data,
  // and neither side is shown.
  if (!franchise || !otherFranchise || !user || !otherUser) {
    ShowFailure(true);
    co_return;
  }
  if (auto view = _view()) {
    view->DidLoadUsers(_userViewModelMapper->MapSingle(user), _userViewModelMapper->MapSingle(otherUser));
    view->DidLoadFranchises(_franchiseViewModelMapper->MapSingle(franchise), _franchiseViewModelMapper->MapSingle(otherFranchise));
  }

  const bool playersLoaded = co_await LoadPlayersAsync(franchiseId, otherFranchiseId);
  if (!playersLoaded) co_return;
  const bool matchesLoaded = co_await LoadMatchDataAsync(matchMode, franchiseId, otherFranchiseId);
  if (!matchesLoaded) co_return;

  auto view = _view();
  if (!view) co_return;
  // With no current franchise both flags below stay false: neither side counts as the player's
  // own, both report buttons are offered and the friend button is left hidden.
  const auto& own = _franchise ? _franchise->current() : nullptr;
  const bool isSelf = own && own->id == franchise->id;
  const bool isOtherSelf = own && own->id == otherFranchise->id;
  view->DidLoadReportUserData(isSelf, isOtherSelf);
  // The friend button is for the opposite side's user. If the player's franchise is 7 and the
  // screen compares 7 with 9, isSelf is true and the user id of franchise 9 is sent; for 9 against
  // 7 it is again that of franchise 9. Between two strangers nothing is sent.
  if (isSelf || isOtherSelf) view->DidLoadFriendData(isSelf ? otherFranchise->userId : franchise->userId);
  // Must come last, because it uncovers the content that the earlier calls filled.
  view->DidLoadAllData();
}

// Serves both the full load and the reload after a strength update. False means that the failure
// has already been shown and the caller only has to stop; true means that both lists were loaded,
// even if the view has gone in the meantime.
Engine::Task<bool> FranchiseComparePresenter::LoadPlayersAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId) {
  auto keepAlive = Self();
  auto playersRead = _userPlayerGetAllByFranchiseAction->ProcessAsync(franchiseId);
  auto otherPlayersRead = _userPlayerGetAllByFranchiseAction->ProcessAsync(otherFranchiseId);
  bool failed = false;
  auto onLoaded = [](const Players::UserPlayerList&, const Players::UserPlayerList&) {};
  auto onFailure = [this, &failed](std::exception_ptr) {
    failed = true;
    ShowFailure(false);
  };
  const auto loaded = co_await ExecuteAsync(playersRead, otherPlayersRead, onLoaded, onFailure);
  if (failed) co_return false;
  const auto& [players, otherPlayers] = loaded;
  // One empty side is enough to end the stage as having no data, since there would be nothing to
  // compare.
  if (IsEmpty(players) || IsEmpty(otherPlayers)) {
    ShowFailure(true);
    co_return false;
  }
  auto left = SortedByRating(_userPlayerViewModelMapper->MapMany(players, nullptr));
  auto right = SortedByRating(_userPlayerViewModelMapper->MapMany(otherPlayers, nullptr));
  if (auto view = _view()) view->DidLoadPlayers(std::move(left), std::move(right));
  co_return true;
}

Engine::Task<bool> FranchiseComparePresenter::LoadMatchDataAsync(MatchMode mode, std::int64_t franchiseId, std::int64_t otherFranchiseId) {
  auto keepAlive = Self();
  // League matches come from a separate action, with rows that also carry standings and a query
  // bound to a league and week. The other three modes share one action and one row layout.
  switch (mode) {
    case MatchMode::League: {
      const bool loaded = co_await LoadLeagueMatchDataAsync(franchiseId, otherFranchiseId);
      co_return loaded;
    }
    case MatchMode::QuickGame:
    case MatchMode::DuelMatch:
    case MatchMode::WeekendLeague: {
      const bool loaded = co_await LoadModeMatchDataAsync(mode, franchiseId, otherFranchiseId);
      co_return loaded;
    }
    default:
      break;
  }
  // Mended: an unknown mode ended the load with the argument error alone, the busy indicator
  // turning for ever; the screen says it has nothing to show, and the error is still logged.
  LogException(std::make_exception_ptr(
      Engine::ArgumentOutOfRangeException("mode", std::to_string(static_cast<std::int32_t>(mode)))));
  ShowFailure(false);
  co_return false;
}

Engine::Task<bool> FranchiseComparePresenter::LoadLeagueMatchDataAsync(std::int64_t franchiseId, std::int64_t otherFranchiseId) {
  auto keepAlive = Self();
  // With no current league both the id and the week are sent as 0 rather than ending the load
  // here. The two inputs share the league, the week and the row limit, and differ only in the
  // franchise.
  const auto league = _league ? _league->current() : nullptr;
  const std::int64_t leagueId = league ? league->id : 0;
  const std::int32_t week = league ? league->week : 0;
  MatchGetRecentLeagueInput input{leagueId, franchiseId, week, kMatchCount};
  MatchGetRecentLeagueInput otherInput{leagueId, otherFranchiseId, week, kMatchCount};
  auto rowsRead = _matchGetRecentLeagueWithParticipantsAction->ProcessAsync(input);
  auto otherRowsRead = _matchGetRecentLeagueWithParticipantsAction->ProcessAsync(otherInput);
  bool failed = false;
  auto onLoaded = [](const LeagueMatchWithParticipantsRows&, const LeagueMatchWithParticipantsRows&) {};
  auto onFailure = [this, &failed](std::exception_ptr) {
    failed = true;
    ShowFailure(false);
  };
  const auto loaded = co_await ExecuteAsync(rowsRead, otherRowsRead, onLoaded, onFailure);
  if (failed) co_return false;
  const auto& [rows, otherRows] = loaded;
  // Turns one side's rows into its average and its match models. Tuple positions are the contract:
  // 0 is the match, 1 to 3 the home franchise, user and standing, 4 to 6 the same for away, and 7
  // the statistics. A change to the row type must be followed here. Null rows leave both lists
  // empty, and the mappers still run.
  auto side = [this, week](const LeagueMatchWithParticipantsRows& sideRows, std::int64_t sideFranchiseId) {
    std::vector<Modes::MatchStatisticsPtr> statistics;
    std::vector<LeagueMatchParticipants> participants;
    if (sideRows)
      for (const auto& row : *sideRows) {
        statistics.push_back(std::get<7>(row));
        participants.push_back(LeagueMatchParticipants{.match = std::get<0>(row), .homeFranchise = std::get<1>(row), .homeUser = std::get<2>(row),
                                                       .homeStanding = std::get<3>(row), .awayFranchise = std::get<4>(row),
                                                       .awayUser = std::get<5>(row), .awayStanding = std::get<6>(row)});
      }
    // The franchise id is passed along because a match's statistics involve two franchises and the
    // average is wanted for this side.
    auto average = _statisticsMapper->MapSingle(Modes::MatchStatisticsCollection::GetAverage(&statistics, sideFranchiseId));
    auto matches = _leagueMatchViewModelMapper->MapMany(participants, week, sideFranchiseId);
    return std::make_pair(std::move(average), std::move(matches));
  };
  auto [statistics, matches] = side(rows, franchiseId);
  auto [otherStatistics, otherMatches] = side(otherRows, otherFranchiseId);
  if (auto view = _view())
    view->DidLoadMatchData(franchiseId, std::move(statistics), std::move(matches), otherFranchiseId, std::move(otherStatistics),
                           std::move(otherMatches));
  co_return true;
}

Engine::Task<bool> FranchiseComparePresenter::LoadModeMatchDataAsync(MatchMode mode, std::int64_t franchiseId, std::int64_t otherFranchiseId) {
  auto keepAlive = Self();
  // Both inputs use the same mode list, so the two sides are drawn from the same kinds of match.
  Modes::MatchGetRecentInput input{franchiseId, ModesFor(mode), kMatchCount};
  Modes::MatchGetRecentInput otherInput{otherFranchiseId, ModesFor(mode), kMatchCount};
  auto rowsRead = _matchGetRecentWithParticipantsAction->ProcessAsync(input);
  auto otherRowsRead = _matchGetRecentWithParticipantsAction->ProcessAsync(otherInput);
  bool failed = false;
  auto onLoaded = [](const MatchWithParticipantsRows&, const MatchWithParticipantsRows&) {};
  auto onFailure = [this, &failed](std::exception_ptr) {
    failed = true;
    ShowFailure(false);
  };
  const auto loaded = co_await ExecuteAsync(rowsRead, otherRowsRead, onLoaded, onFailure);
  if (failed) co_return false;
  const auto& [rows, otherRows] = loaded;
  // The counterpart for rows without standings: 0 is the match, 1 and 2 the first franchise and
  // user, 3 and 4 the second pair, and 5 the statistics. Each row adds one match but two
  // franchises and two users, so 3 rows give lists of 3, 6 and 6; the same index does not refer to
  // the same match across them.
  auto side = [this](const MatchWithParticipantsRows& sideRows, std::int64_t sideFranchiseId) {
    std::vector<Modes::MatchStatisticsPtr> statistics;
    std::vector<Modes::MatchPtr> matches;
    std::vector<Account::UserPtr> users;
    std::vector<Account::FranchisePtr> franchises;
    if (sideRows)
      for (const auto& row : *sideRows) {
        matches.push_back(std::get<0>(row));
        franchises.push_back(std::get<1>(row));
        users.push_back(std::get<2>(row));
        franchises.push_back(std::get<3>(row));
        users.push_back(std::get<4>(row));
        statistics.push_back(std::get<5>(row));
      }
    auto average = _statisticsMapper->MapSingle(Modes::MatchStatisticsCollection::GetAverage(&statistics, sideFranchiseId));
    auto models = _modeMatchViewModelMapper->MapMany(sideFranchiseId, matches, users, franchises);
    return std::make_pair(std::move(average), std::move(models));
  };
  // Both sides are mapped before the view is called, so an exception while mapping the second side
  // cannot leave the first one filled in alone.
  try {
    auto [statistics, matches] = side(rows, franchiseId);
    auto [otherStatistics, otherMatches] = side(otherRows, otherFranchiseId);
    if (auto view = _view())
      view->DidLoadMatchData(franchiseId, std::move(statistics), std::move(matches), otherFranchiseId, std::move(otherStatistics),
                             std::move(otherMatches));
  } catch (...) {
    // A row whose side is missing cannot be mapped: the step fails as a failed request does.
    LogException(std::current_exception());
    ShowFailure(false);
    co_return false;
  }
  co_return true;
}

// Null is an expected value: BindMatches gives it to match slots that have no match, and tapping
// such a slot brings up the future match toast instead of a route.
void FranchiseComparePresenter::DidTapMatch(Match::MatchViewModelPtr match) {
  if (!match) {
    Orvex::Presentation::DisplayToastMessage toast;
    toast.id = kFutureToastId;
    toast.builder = [](Orvex::Presentation::IToastView& view) { view.SetText(Engine::LocalizedString("Match", "ToastFutureMatch"), {}); };
    _messageBus->Publish(toast);
    return;
  }
  Orvex::Presentation::RoutingRequestMessage message;
  // The match is captured by value because the builder is run by whoever handles the message, not
  // here. The parameter keys "match" and "replay" are what the report screen is given to work
  // with.
  message.builder = [match](Orvex::Presentation::IRouter& router) {
    auto parameters = std::make_shared<Dictionary>();
    parameters->Set("match", Value(match));
    parameters->Set("replay", Value(true));
    router.Route<Match::IMatchReportView>(std::move(parameters));
  };
  _messageBus->Publish(message);
}

// ---- View ---------------------------------------------------------------------------------------

namespace {
using Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup;
using Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup;

// Accepts a null button, or one without a game object, and then does nothing, so callers can pass
// optional references straight in.
void SetShown(Orvex::Presentation::BaseDeeplinkButton* button, bool shown) {
  if (auto* object = button ? button->GetGameObject() : nullptr) object->SetActive(shown);
}
}  // namespace

// Sets the waiting state: content, status text, friend button and both report buttons are hidden
// and the busy indicator is scheduled. The later callbacks only uncover what applies, so whatever
// they do not mention stays hidden.
void FranchiseLeagueCompareView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* friendButton = _friendRequestButtonViewController.get())
    if (auto* group = friendButton->canvasGroup()) DisableCanvasGroup(*group, false);
  SetShown(_left.reportUserButton.get(), false);
  SetShown(_right.reportUserButton.get(), false);
  if (auto* group = _contentCanvasGroup.get()) DisableCanvasGroup(*group, false);
  // The indicator is given a delay of 0.2 and is switched off again only by ShowStatusText or
  // DidLoadAllData, so a load has to end in one of them.
  if (auto* indicator = _indicator.get()) indicator->SetEnabledWithDelay(0.2f, true);
  if (auto* group = _statusTextCanvasGroup.get()) DisableCanvasGroup(*group, false);
}

void FranchiseLeagueCompareView::ShowStatusText() {
  // Nothing here clears the flag again. It matters when a player reload fails while the matches
  // are still loading: the full load can go on to send DidLoadAllData, which then leaves the
  // content hidden behind the status text.
  _didFailToLoadAnyData = true;
  if (auto* group = _statusTextCanvasGroup.get()) EnableCanvasGroup(*group, true);
  if (auto* indicator = _indicator.get()) indicator->SetDisabled(true);
}

void FranchiseLeagueCompareView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  ShowStatusText();
}

void FranchiseLeagueCompareView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  ShowStatusText();
}

void FranchiseLeagueCompareView::DidLoadUsers(std::shared_ptr<Account::UserViewModel> user, std::shared_ptr<Account::UserViewModel> otherUser) {
  // Kept as well as bound, because DidLoadReportUserData later hands the same models to the report
  // buttons. The copies are taken before the parameters are moved from.
  _user = user;
  _otherUser = otherUser;
  if (auto* view = _left.userBindableView.get()) view->Bind(std::move(user));
  if (auto* view = _right.userBindableView.get()) view->Bind(std::move(otherUser));
}

void FranchiseLeagueCompareView::DidLoadFranchises(std::shared_ptr<Account::FranchiseViewModel> franchise,
                                                   std::shared_ptr<Account::FranchiseViewModel> otherFranchise) {
  _franchise = franchise;
  _otherFranchise = otherFranchise;
  auto bind = [this](Side& side, const std::shared_ptr<Account::FranchiseViewModel>& model) {
    if (auto* view = side.franchiseBindableView.get()) view->Bind(model);
    // The tier is looked up from the franchise's tier points, so it needs both the collection and
    // a model. If either is missing the tier view is left as it was, while the franchise view is
    // bound in any case.
    if (auto* tier = side.tierDefinitionBindableView.get(); tier && _tierDefinitionCollection && model)
      tier->Bind(_tierDefinitionCollection->GetByPoints(model->tierPoints));
  };
  bind(_left, franchise);
  bind(_right, otherFranchise);
}

void FranchiseLeagueCompareView::DidLoadPlayers(PlayerList players, PlayerList otherPlayers) {
  // The stats group receives the whole list, the single views only as many players as there are
  // views. Surplus views are bound to null, which also clears players left from an earlier load:
  // with 5 views and 3 players, views 3 and 4 get null. As the list arrives sorted, the highest
  // rated come first.
  auto bind = [](Side& side, const PlayerList& list) {
    if (auto* stats = side.playerStatsGroupView.get()) stats->Configure(list);
    for (std::size_t i = 0; i < side.playerViews.size(); ++i)
      if (auto* view = side.playerViews[i].get()) view->Bind(i < list.size() ? list[i] : nullptr);
  };
  bind(_left, players);
  bind(_right, otherPlayers);
}

void FranchiseLeagueCompareView::BindMatches(Side& side, std::int64_t franchiseId, const MatchList& matches) {
  for (std::size_t i = 0; i < side.recentMatchViews.size(); ++i) {
    auto* view = side.recentMatchViews[i].get();
    if (!view) continue;
    // Slots past the end of the list are configured with null and stay tappable; DidTapMatch
    // decides what a null match means.
    Match::MatchViewModelPtr match = i < matches.size() ? matches[i] : nullptr;
    view->Configure(franchiseId, match);
    if (auto* button = view->button.get()) {
      // The click handler holds the view weakly and also checks IsDestroyed, since a view can be
      // destroyed while something still owns the object. The match is captured by value, so each
      // button keeps its own.
      std::weak_ptr<FranchiseLeagueCompareView> weak = SharedAs<FranchiseLeagueCompareView>();
      _buttonTokens.push_back(button->onClick.Add([weak, match] {
        if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onMatchSelected.Raise(match);
      }));
    }
  }
}

void FranchiseLeagueCompareView::DidLoadMatchData(std::int64_t franchiseId, std::shared_ptr<LeagueMatchStatisticsViewModel> statistics,
                                                  MatchList matches, std::int64_t otherFranchiseId,
                                                  std::shared_ptr<LeagueMatchStatisticsViewModel> otherStatistics, MatchList otherMatches) {
  // Each side is bound first to its own statistics and then to the pair, own before other. The
  // right side swaps the arguments, so each view sees itself as the first of the two.
  if (auto* view = _left.statisticsBindableView.get()) {
    view->Bind(statistics);
    view->Bind(statistics, otherStatistics);
  }
  if (auto* view = _right.statisticsBindableView.get()) {
    view->Bind(otherStatistics);
    view->Bind(otherStatistics, statistics);
  }
  BindMatches(_left, franchiseId, matches);
  BindMatches(_right, otherFranchiseId, otherMatches);
}

// Relies on DidLoadUsers and DidLoadFranchises having run, because the report data is built from
// the models they stored. The player's own side gets its data too, but its button stays hidden.
void FranchiseLeagueCompareView::DidLoadReportUserData(bool isSelf, bool isOtherSelf) {
  auto report = [](Side& side, const std::shared_ptr<Account::UserViewModel>& user,
                   const std::shared_ptr<Account::FranchiseViewModel>& franchise, bool self) {
    auto* button = side.reportUserButton.get();
    if (!button) return;
    auto data = std::make_shared<Dictionary>();
    data->Set("user", Value(user));
    data->Set("franchise", Value(franchise));
    button->SetData(std::move(data));
    SetShown(button, !self);
  };
  report(_left, _user, _franchise, isSelf);
  report(_right, _otherUser, _otherFranchise, isOtherSelf);
}

void FranchiseLeagueCompareView::DidLoadFriendData(std::int64_t otherUserId) {
  auto* friendButton = _friendRequestButtonViewController.get();
  if (!friendButton) return;
  // The id is set before the button is uncovered, so it cannot be pressed without a user to refer
  // to.
  friendButton->SetUserId(otherUserId);
  if (auto* group = friendButton->canvasGroup()) EnableCanvasGroup(*group, true);
}

void FranchiseLeagueCompareView::DidLoadAllData() {
  // A failure recorded at any time before this call wins, and the content is not uncovered.
  if (_didFailToLoadAnyData) return;
  if (auto* group = _contentCanvasGroup.get()) EnableCanvasGroup(*group, true);
  if (auto* indicator = _indicator.get()) indicator->SetDisabled(true);
}

// ---- Controller ---------------------------------------------------------------------------------

void FranchiseCompareViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  // Missing parameters fall back to 0 for the ids and Unknown for the mode. Unknown has no case in
  // LoadMatchDataAsync, so if the load gets as far as the matches it ends in the failure text.
  const auto franchiseId = Orvex::Core::ValueOr<std::int64_t>(context(), "franchiseId", 0);
  const auto otherFranchiseId = Orvex::Core::ValueOr<std::int64_t>(context(), "otherFranchiseId", 0);
  const auto mode = Orvex::Core::ValueOr<MatchMode>(context(), "matchType", MatchMode::Unknown);
  if (_presenter) {
    _loading = _presenter->LoadDataAsync(franchiseId, otherFranchiseId, mode);
    _loading.Forget();
  }
}

void FranchiseCompareViewController::ViewDidAppear(bool animated) {
  Base::ViewDidAppear(animated);
  // The view appears again when a screen above it closes; the clean-up of the stack is done only
  // the first time.
  if (_didAppearOnce) return;
  _didAppearOnce = true;
  auto stack = navigationController.lock();
  if (!stack) return;
  // Compare and report screens reached from each other never pile up.
  const auto screens = stack->allViewControllers();
  // The loop runs over a copy of the controller list, so removing screens from the stack does not
  // disturb it. This controller is skipped, as it would otherwise match the type test and remove
  // itself.
  for (const auto& screen : screens) {
    if (!screen || screen.get() == this) continue;
    if (std::dynamic_pointer_cast<FranchiseCompareViewController>(screen) || std::dynamic_pointer_cast<MatchReportTabViewController>(screen))
      stack->Remove(screen, true);
  }
}

void FranchiseCompareViewController::AddListeners() {
  Base::AddListeners();
  // The token keeps a repeated call from adding a second handler, which would open a tapped match
  // twice.
  if (!view || _matchSelectedToken) return;
  // Captures this directly, without a weak reference, so RemoveListeners has to run before the
  // controller is destroyed.
  _matchSelectedToken = view->onMatchSelected.Add([this](Match::MatchViewModelPtr match) { HandleOnMatchSelected(std::move(match)); });
}

void FranchiseCompareViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (view && _matchSelectedToken) view->onMatchSelected.Remove(*_matchSelectedToken);
  // Cleared even when the view has already gone, so that AddListeners can subscribe again.
  _matchSelectedToken.reset();
}

void FranchiseCompareViewController::HandleOnMatchSelected(Match::MatchViewModelPtr match) {
  if (_presenter) _presenter->DidTapMatch(std::move(match));
}

void RegisterFranchiseCompareViewTypes() {
  // Both contracts: the standings and the friends' lists route to the plain comparison, the
  // calendars, reports and the quick game to the league one (the registry does not follow bases).
  Orvex::Presentation::ViewTypeRegistry::Register<FranchiseLeagueCompareView, IFranchiseLeagueCompareView, IFranchiseCompareView>();
}

}  // namespace VNT::Leagues
