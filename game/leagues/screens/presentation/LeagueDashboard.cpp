/*
 * Drives the league tiles, the invite overlay and the matchmaking screen from the session's
 * current league, franchise, user and tier. A tile's view controller starts its presenter's
 * coroutine in ViewDidLoad and drops the task; the presenter reads the session objects, awaits its
 * requests through ExecuteAsync, and its callbacks hand the results to the bound view, which
 * writes them into editor-assigned components. Views are looked up after an await, because one may
 * have been unbound meanwhile. The league and matchmaking presenters also listen to session
 * updates between Bind and Unbind. The league object is shared: the matchmaking presenter stores
 * the first match time in it.
 */
#include "game/leagues/screens/presentation/LeagueDashboard.h"

#include <algorithm>

#include "framework/core/foundation/Log.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/logic/LeagueMessages.h"
#include "game/modes/data/MatchMode.h"

namespace VNT::Leagues {

using Match::MatchViewModelPtr;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
namespace Fades = Orvex::UI::CanvasGroupExtensions;

namespace {
// Weeks below this count as the regular season for the ended tile, so week 18 is the last one
// handled by ShowEndedDuringSeason and week 19 the first playoff round.
constexpr std::int32_t kWildCardWeek = 19;
constexpr std::int32_t kDivisionalWeek = 20;
constexpr std::int32_t kChampionshipWeek = 21;
constexpr std::int32_t kFinalWeek = 22;
constexpr std::int64_t kDayInSeconds = 86400;

// Yields 0 when the session has no franchise object or no current franchise, so callers need no
// null check of their own. The const reference is sound because the conditional builds a temporary
// pointer whose life it extends to the end of the function.
std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto& own = franchise ? franchise->current() : nullptr;
  return own ? own->id : 0;
}
// The false skips the fade. A reference left unassigned in the editor gives a null group and is
// passed over.
void HideAtOnce(const Engine::ComponentRef<Engine::CanvasGroup>& ref) {
  if (auto* group = ref.get()) Fades::DisableCanvasGroup(*group, false);
}
void ShowAtOnce(const Engine::ComponentRef<Engine::CanvasGroup>& ref) {
  if (auto* group = ref.get()) Fades::EnableCanvasGroup(*group, false);
}
}  // namespace

// ---- League tile ---------------------------------------------------------------------------------

LeagueTilePresenter::LeagueTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<ILeague> league,
                                         std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Account::IUser> user,
                                         std::shared_ptr<Match::IMatchViewModelMapper> mapper, std::shared_ptr<IMatchInteractor> interactor,
                                         std::shared_ptr<IStandingGetAllInLeagueByFranchiseAction> standingGet,
                                         std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet)
    : Presenter(std::move(messageBus)),
      _league(std::move(league)),
      _franchise(std::move(franchise)),
      _user(std::move(user)),
      _mapper(std::move(mapper)),
      _interactor(std::move(interactor)),
      _standingGet(std::move(standingGet)),
      _formatGet(std::move(formatGet)) {}

// Covers a presenter that is dropped without an Unbind; after an Unbind the tokens are already
// empty and this does nothing.
LeagueTilePresenter::~LeagueTilePresenter() { StopListening(); }

void LeagueTilePresenter::Bind(std::shared_ptr<ILeagueTileView> view) {
  Presenter::Bind(std::move(view));
  // Old subscriptions go before new ones are added, so binding a second view does not leave two
  // handlers that would each start a reload.
  StopListening();
  // The events hold the handler for as long as it is registered. A weak pointer keeps that from
  // extending the presenter's life, and a handler that runs after its end finds nothing to lock.
  std::weak_ptr<LeagueTilePresenter> weak = std::dynamic_pointer_cast<LeagueTilePresenter>(Self());
  auto reload = [weak] {
    if (auto self = weak.lock()) self->LoadDataAsync().Forget();
  };
  if (_user) _userToken = _user->onUpdated().Add(reload);
  if (_franchise) _franchiseToken = _franchise->onUpdated().Add(reload);
}

void LeagueTilePresenter::Unbind() {
  // Listening ends before the base class unbinds the view, so no update starts a load for a tile
  // that is being taken down.
  StopListening();
  Presenter::Unbind();
}

// Removes just the subscriptions that were really made: a token exists only if its session object
// was there in Bind. Resetting both tokens makes repeated calls harmless, which Bind, Unbind and
// the destructor rely on.
void LeagueTilePresenter::StopListening() {
  if (_userToken && _user) _user->onUpdated().Remove(*_userToken);
  if (_franchiseToken && _franchise) _franchise->onUpdated().Remove(*_franchiseToken);
  _userToken.reset();
  _franchiseToken.reset();
}

Engine::Task<void> LeagueTilePresenter::LoadDataAsync() {
  // Callers drop the returned task, so the coroutine itself must hold the presenter. Without this
  // reference the presenter could be destroyed during an await, and the callbacks' captured this
  // would dangle.
  auto keepAlive = Self();
  // The pointer is taken once and used for the whole load, so the standing, the match and the
  // state all refer to the same league even if the session moves to another one during an await.
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) co_return;
  const std::int64_t own = CurrentFranchiseId(_franchise);
  Engine::Task<StandingPtr> reading = _standingGet->ProcessAsync(LeagueFranchiseInput{league->id, own});
  // The optional separates two outcomes: empty means the read never delivered, and a null pointer
  // inside means it delivered no standing. The first ends the load, the second goes on to the
  // normal state handling.
  std::optional<StandingPtr> standing;
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice. No failure
  // callback: a failed standing leaves the tile as it was.
  auto onRead = [&standing](const StandingPtr& value) { standing = value; };
  co_await ExecuteAsync(std::move(reading), onRead);
  if (!standing) co_return;
  // The top seed sits out the wild-card round.
  if (league->week == kWildCardWeek && *standing && (*standing)->seed == 1) {
    // In week 19 seed 1 ends here, without a match request or Configure. Seed 2 in week 19, or
    // seed 1 in week 20, takes the path below.
    if (auto view = _view()) view->DidLoadSeedOne();
    co_return;
  }
  const LeagueState state = LeagueViewModelExtensions::GetState(*league);
  // Post-season and pre-season need no upcoming match. For the other states the game is awaited
  // first, so the opponent and round are filled in before Configure fades the content in.
  if (state != LeagueState::PostSeason && state != LeagueState::PreSeason) co_await LoadGameAsync(league, own, state);
  if (auto view = _view()) view->Configure(state);
}

// Takes no reference to the presenter itself: LoadDataAsync awaits it and its keepAlive covers the
// captured this. The league comes by value so that the coroutine frame owns a pointer to it across
// the await.
Engine::Task<void> LeagueTilePresenter::LoadGameAsync(LeagueViewModelPtr league, std::int64_t own, LeagueState state) {
  Engine::Task<LeagueMatchParticipants> match = _interactor->GetUpcomingMatchAsync(league->id, own, league->week);
  Engine::Task<FranchiseFormatPtr> format = _formatGet->ProcessAsync(LeagueFranchiseInput{league->id, own});
  auto onLoaded = [this, league, own, state](const LeagueMatchParticipants& record, const FranchiseFormatPtr& ownFormat) {
    MatchViewModelPtr model = _mapper->MapSingle(record, league->week, own);
    auto view = _view();
    if (!view) return;
    // With pre- and post-season already filtered out by the caller, this picks the remaining
    // states outside the regular season. The week is raised to at least 19: week 18 gives 19, week
    // 21 stays 21. A missing format gives conference 0.
    if (state != LeagueState::RegularSeason)
      view->DidLoadPlayOff(std::make_shared<Match::MatchPlayOffViewModel>(std::max(league->week, kWildCardWeek),
                                                                          ownFormat ? ownFormat->conferenceId : 0));
    // Comes after DidLoadPlayOff on purpose: both write the round view, so the match's own data
    // has the last word. If the model is null, DidLoadMatch returns early and the playoff round
    // set above stays.
    view->DidLoadMatch(std::move(model));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(match, format, onLoaded, onFailed);
}

// Clears the groups of every state entry and not just the visible one, so no caller has to know
// which state was shown before. The status timer's group is not touched here unless an entry lists
// it.
void LeagueTileView::HideAllPanels() {
  for (const auto& entry : _leagueStateData)
    for (const auto& group : entry.canvasGroups) HideAtOnce(group);
  HideAtOnce(_seedOneCanvasGroup);
}

void LeagueTileView::Configure(LeagueState state) {
  // Hiding must come before showing: a group may be listed under several states, and hiding it
  // afterwards would blank a panel that the new state needs.
  HideAllPanels();
  // The first matching entry wins; a later entry for the same state is ignored.
  const auto entry = std::find_if(_leagueStateData.begin(), _leagueStateData.end(),
                                  [state](const LeagueStateData& data) { return data.state == state; });
  // A state the template has no entry for keeps every panel hidden.
  if (entry != _leagueStateData.end()) {
    for (const auto& ref : entry->canvasGroups)
      if (auto* group = ref.get()) Fades::EnableCanvasGroup(*group, true);
    ShowAtOnce(_statusTimerCanvasGroup);
    if (auto* text = _statusTimerLocalizeStringEvent.get()) text->SetStringReference(entry->timerDescriptionLocalizedString);
  }
  FadeInContent(true);
}

void LeagueTileView::DidLoadSeedOne() {
  HideAllPanels();
  ShowAtOnce(_seedOneCanvasGroup);
  // The seed-one tile has no match or format to read the round from, so the wild-card week and a
  // fixed 1 are passed, the latter in the place where DidLoadPlayOff passes a conference id.
  if (auto* round = _gameRoundView.get()) round->ConfigureLeague(kWildCardWeek, 1, false);
  FadeInContent(true);
}

// Shows the opponent, that is, the side opposite to isHomeMatch: for a home match the away user,
// franchise and standing, otherwise the home ones.
void LeagueTileView::DidLoadMatch(MatchViewModelPtr model) {
  if (!model) return;
  // These references point into the model, which the by-value parameter keeps alive until the
  // function returns.
  const auto& user = model->isHomeMatch ? model->awayUser : model->homeUser;
  const auto& franchise = model->isHomeMatch ? model->awayFranchise : model->homeFranchise;
  const auto& standing = model->isHomeMatch ? model->awayStanding : model->homeStanding;
  if (auto* view = _userBindableView.get()) view->Bind(user);
  if (auto* view = _franchiseBindableView.get()) view->Bind(franchise);
  if (auto* view = _standingBindableView.get()) view->Bind(standing);
  // The bindable views above receive even a null franchise, while the strength controller is given
  // one only when it exists.
  if (franchise)
    if (auto* strength = _userStrengthViewController.get()) strength->SetFranchise(franchise);
  if (auto* round = _gameRoundView.get()) round->Configure(*model);
}

void LeagueTileView::DidLoadPlayOff(std::shared_ptr<Match::MatchPlayOffViewModel> model) {
  if (!model) return;
  // The model is copied into Bind rather than moved, because the round view still reads it on the
  // next step.
  if (auto* view = _matchPlayOffBindableView.get()) view->Bind(model);
  if (auto* round = _gameRoundView.get()) round->ConfigureLeague(model->week, model->conferenceId, false);
}

// Starts the first load; later ones come from the update handlers that the presenter registers in
// Bind.
void LeagueTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// ---- Matchmaking tile ----------------------------------------------------------------------------

LeagueMatchmakingTilePresenter::LeagueMatchmakingTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                               std::shared_ptr<Account::IFranchise> franchise,
                                                               std::shared_ptr<Account::IUser> user, std::shared_ptr<ILeague> league,
                                                               std::shared_ptr<ILeagueRunTimerGetAction> runTimerGet)
    : Presenter(std::move(messageBus)),
      _franchise(std::move(franchise)),
      _user(std::move(user)),
      _league(std::move(league)),
      _runTimerGet(std::move(runTimerGet)) {}

LeagueMatchmakingTilePresenter::~LeagueMatchmakingTilePresenter() { StopListening(); }

void LeagueMatchmakingTilePresenter::Bind(std::shared_ptr<ILeagueMatchmakingTileView> view) {
  Presenter::Bind(std::move(view));
  // Same scheme as in the league tile: drop old subscriptions first, then register a handler with
  // a weak pointer, so neither double updates nor a prolonged presenter life can result.
  StopListening();
  std::weak_ptr<LeagueMatchmakingTilePresenter> weak = std::dynamic_pointer_cast<LeagueMatchmakingTilePresenter>(Self());
  auto rebind = [weak] {
    if (auto self = weak.lock()) self->HandleOnUpdated();
  };
  if (_franchise) _franchiseToken = _franchise->onUpdated().Add(rebind);
  if (_user) _userToken = _user->onUpdated().Add(rebind);
}

void LeagueMatchmakingTilePresenter::Unbind() {
  StopListening();
  Presenter::Unbind();
}

void LeagueMatchmakingTilePresenter::StopListening() {
  if (_userToken && _user) _user->onUpdated().Remove(*_userToken);
  if (_franchiseToken && _franchise) _franchise->onUpdated().Remove(*_franchiseToken);
  _userToken.reset();
  _franchiseToken.reset();
}

// Passes on the current league without asking for the run timer again, so a first match time
// stored earlier in that object is what the view sees. The league may be null here, unlike in
// LoadDataAsync, which reports no data instead.
void LeagueMatchmakingTilePresenter::HandleOnUpdated() {
  if (auto view = _view()) view->DidLoadData(_league ? _league->current() : nullptr);
}

Engine::Task<void> LeagueMatchmakingTilePresenter::LoadDataAsync() {
  // Keeps the presenter alive while the dropped task waits for the timer, since both callbacks use
  // this.
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  Engine::Task<LeagueRunTimerPtr> reading = _runTimerGet->ProcessAsync(league->id);
  // The time is written into the shared league even when the view has gone, so it is there for
  // whoever reads the league next. With preparation ending at 2000, a next run at 3000 gives 3000,
  // a run at 1000 gives 87400, and one at exactly 2000 gives 88400.
  auto onRead = [this, league](const LeagueRunTimerPtr& timer) {
    auto view = _view();
    if (!timer) {
      if (view) view->DidLoadNoData();
      return;
    }
    // A run at or before the end of preparation is the matchmaking run; the first match follows a day later.
    league->firstMatchTimeStamp = timer->nextScheduleTimestamp > league->endPreparationTimestamp
                                      ? timer->nextScheduleTimestamp
                                      : timer->nextScheduleTimestamp + kDayInSeconds;
    if (view) view->DidLoadData(league);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(std::move(reading), onRead, onFailed);
}

void LeagueMatchmakingTileView::DidLoadData(LeagueViewModelPtr model) {
  if (auto* view = _leagueBindableView.get()) view->Bind(std::move(model));
}

void LeagueMatchmakingTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// ---- Ended tile ----------------------------------------------------------------------------------

LeagueEndedTilePresenter::LeagueEndedTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                   std::shared_ptr<IMatchInteractor> interactor, std::shared_ptr<ILeague> league,
                                                   std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)), _interactor(std::move(interactor)), _league(std::move(league)), _franchise(std::move(franchise)) {}

// Reads the last match once per call and lets its week choose between the season and the playoff
// display. Without a current league the tile is left as it is.
Engine::Task<void> LeagueEndedTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) co_return;
  const std::int64_t own = CurrentFranchiseId(_franchise);
  Engine::Task<LeagueMatchParticipants> reading = _interactor->GetLastMatchAsync(league->id, own);
  // No failure callback: a failed read leaves the tile as it was.
  auto onRead = [this, own](const LeagueMatchParticipants& record) {
    const auto& match = record.match;
    auto view = _view();
    // A record can arrive without a match, and the view can be gone by then; either way nothing is
    // drawn.
    if (!match || !view) return;
    if (match->week < kWildCardWeek) return view->ShowEndedDuringSeason(match->week);
    // The scores are stored by home and away, so they are first turned to the player's point of
    // view. An away franchise in a match that ended 21 to 17 for the home side gets 17 against 21,
    // so didWin is false. Equal scores also count as not won.
    const bool isHome = match->homeFranchiseId == own;
    const std::int32_t ownScore = isHome ? match->homeScore : match->awayScore;
    const std::int32_t otherScore = isHome ? match->awayScore : match->homeScore;
    view->ShowEndedDuringPlayoffs(match->week, ownScore > otherScore);
  };
  co_await ExecuteAsync(std::move(reading), onRead);
}

void LeagueEndedTileView::SetTitle(const Engine::LocalizedString& text) {
  if (auto* title = _titleLocalizeStringEvent.get()) title->SetStringReference(text);
}
void LeagueEndedTileView::SetDescription(const Engine::LocalizedString& text) {
  if (auto* description = _descriptionLocalizeStringEvent.get()) description->SetStringReference(text);
}
// The week alone varies; the other two arguments are fixed for this tile.
void LeagueEndedTileView::SetBadge(std::int32_t week) {
  if (auto* round = _gameRoundView.get()) round->ConfigureLeague(week, 1, false);
}

void LeagueEndedTileView::ShowEndedDuringSeason(std::int32_t week) {
  SetTileToDefaultState();
  SetBadge(week);
  SetDescription(_eliminatedInLocalizedString);
  SetTitle(_regularSeasonFinishedLocalizedString);
}

// Works for weeks from 19 up, which the presenter ensures. The tile state and the description are
// set for any week, then the switch adds the title: a loss in week 20 shows the default state,
// badge 20, the division title and the eliminated text.
void LeagueEndedTileView::ShowEndedDuringPlayoffs(std::int32_t week, bool didWin) {
  if (didWin) SetTileToClaimableState();
  else SetTileToDefaultState();
  SetDescription(_eliminatedInLocalizedString);
  SetBadge(week);
  switch (week) {
    case kWildCardWeek: return SetTitle(_wildcardFinishedLocalizedString);
    case kDivisionalWeek: return SetTitle(_divisionFinishedLocalizedString);
    case kChampionshipWeek: return SetTitle(_championshipFinishedLocalizedString);
    // The final replaces the eliminated description set above, since both finalists get a placing
    // instead: world champion for a win, runner-up for a loss.
    case kFinalWeek:
      SetTitle(didWin ? _worldChampionshipLocalizedString : _runnerUpLocalizedString);
      return SetDescription(_youAreLocalizedString);
    // A week above 22 keeps whatever title the component had.
    default: return;
  }
}

void LeagueEndedTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// ---- Join tile -----------------------------------------------------------------------------------

void LeagueJoinTileView::Awake() {
  TileViewControllerView::Awake();
  // Injection fills _tier through Constructor, so it has to run before the check and the first
  // binding. Without a tier the tile stays unbound and nothing is subscribed.
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  if (!_tier) return;
  BindTier();
  // The handler ignores the two event values and reads current() again through BindTier. It
  // captures a plain this, so OnDestroy must remove it before the view goes away.
  _tierToken = _tier->onTierChanged().Add([this](std::int32_t, std::int32_t) { BindTier(); });
}

// Unsubscribes before the base teardown. The token is empty if Awake found no tier, and then there
// is nothing to remove.
void LeagueJoinTileView::OnDestroy() {
  if (_tierToken && _tier) _tier->onTierChanged().Remove(*_tierToken);
  _tierToken.reset();
  TileViewControllerView::OnDestroy();
}

void LeagueJoinTileView::BindTier() {
  if (auto* view = _tierBindableView.get()) view->Bind(_tier ? _tier->current() : nullptr);
}

// ---- Invite overlay ------------------------------------------------------------------------------

LeagueInvitePresenter::LeagueInvitePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<Friends::IFriendGenerateTokenAction> tokenAction,
                                             std::shared_ptr<Account::IUser> user, std::shared_ptr<ILeague> league)
    : Presenter(std::move(messageBus)), _tokenAction(std::move(tokenAction)), _user(std::move(user)), _league(std::move(league)) {}

// Its outcome leaves through the message bus rather than the view, so success is published even if
// the overlay has been unbound meanwhile. The view hears only of failures, among them a missing
// league.
Engine::Task<void> LeagueInvitePresenter::CreateShareLinkAsync() {
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  Engine::Task<std::string> reading = _tokenAction->ProcessAsync();
  auto onRead = [this, league](const std::string& token) {
    LeagueExternalInviteMessage message;
    const auto& user = _user ? _user->current() : nullptr;
    // Without a current user the message still goes out, with user id 0.
    message.userId = user ? user->id : 0;
    // An empty token is replaced by the constant, so friendToken is never empty in a published
    // message.
    message.friendToken = token.empty() ? std::string(kInvalidFriendToken) : token;
    message.leagueId = league->id;
    _messageBus->Publish(message);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(std::move(reading), onRead, onFailed);
}

// Failure is logged only; the overlay's appearance is not changed here.
void LeagueInviteView::DidFailToLoadData() {
  Orvex::Core::Log::Error(Orvex::Core::LogChannel::General, "Failed to create the league invitation!", this);
}

void LeagueInviteViewController::Awake() {
  Base::Awake();
  auto* button = view ? view->inviteButton.get() : nullptr;
  if (!button) return;
  // The handler holds a plain this; the token is kept so that OnDestroy can take it off the
  // button.
  _clickToken = button->onClick.Add([this] { HandleOnInviteButtonClicked(); });
}

void LeagueInviteViewController::OnDestroy() {
  // Both the button and the token are checked, as Awake may have found no button and registered
  // nothing.
  if (auto* button = view ? view->inviteButton.get() : nullptr; button && _clickToken) button->onClick.Remove(*_clickToken);
  _clickToken.reset();
  Base::OnDestroy();
}

void LeagueInviteViewController::HandleOnInviteButtonClicked() {
  if (_presenter) _presenter->CreateShareLinkAsync().Forget();
}

// ---- Matchmaking screen --------------------------------------------------------------------------

void LeagueMatchMakingView::Awake() {
  BaseViewControllerView::Awake();
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  if (auto* view = _tierBindableView.get()) view->Bind(_tier ? _tier->current() : nullptr);
  if (auto* view = _leagueBindableView.get()) view->Bind(_league ? _league->current() : nullptr);
}

void LeagueMatchMakingViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  auto* button = view ? view->rewardOverviewButton.get() : nullptr;
  // The token doubles as a guard: if ViewDidLoad runs again, the button does not get a second
  // handler that would open the link twice.
  if (!button || _clickToken) return;
  _clickToken = button->onClick.Add([this] { HandleDeepLinkRewardOverView(); });
}

void LeagueMatchMakingViewController::HandleDeepLinkRewardOverView() {
  // The navigation controller is held weakly, so a click after it has gone does nothing.
  auto navigation = navigationController.lock();
  if (!navigation) return;
  // A new dictionary is built for each click because its ownership passes to the navigation call.
  auto data = std::make_shared<Dictionary>();
  data->Set("MatchMode", Value(static_cast<std::int32_t>(0)));
  navigation->Open(_rewardOverviewDeeplinkDefinition, std::move(data), true, {}, false);
}

// ---- Grids ---------------------------------------------------------------------------------------

void LeagueGridViewController::ViewDidLoad() {
  GridViewController::ViewDidLoad();
  auto* button = _rewardOverviewDeeplinkButton.get();
  if (!button) return;
  // The payload is fixed when the grid loads and handed to the button, so this class needs no
  // click handler, unlike the matchmaking screen above.
  auto data = std::make_shared<Dictionary>();
  data->Set("MatchMode", Value(Modes::MatchMode::League));
  button->SetData(std::move(data));
}

}  // namespace VNT::Leagues
