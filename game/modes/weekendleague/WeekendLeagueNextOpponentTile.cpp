/*
 * Feeds the tile that sets the player's franchise against the next pending opponent. LoadDataAsync
 * awaits both reads under the shared policy, then hands their results to the detached
 * ShowLoadedAsync, which pushes season, own side and opponent to the view in that order. Session
 * listeners and bus messages enter through ShowOwnFranchise and UpdateOwnPlayers, which read the
 * session afresh and touch the own side only. The view keeps the two franchise ids it was last
 * given, because the deep link is built from them. Presenter code asks for the view anew before
 * each call, since it may be unbound while a read is pending.
 */
#include "game/modes/weekendleague/WeekendLeagueNextOpponentTile.h"

#include <string>
#include <utility>

#include "engine/base/Console.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Modes {

namespace {

// An unassigned group is skipped here and in FadeIn, so a template may leave a container out.
void DisableAtOnce(const Engine::ComponentRef<Engine::CanvasGroup>& group) {
  if (auto* g = group.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*g, false);
}

void FadeIn(const Engine::ComponentRef<Engine::CanvasGroup>& group) {
  if (auto* g = group.get()) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*g, true);
}

}  // namespace

// ---- presenter ----------------------------------------------------------------------------------

void WeekendLeagueNextOpponentTilePresenter::Bind(std::shared_ptr<IWeekendLeagueNextOpponentTileView> view) {
  // Listeners from an earlier Bind are dropped before new ones are added; otherwise binding twice
  // would run ShowOwnFranchise twice per update and lose the first tokens.
  Base::Bind(std::move(view));
  RemoveSessionListeners();
  if (_franchise) _franchiseToken = _franchise->onUpdated().Add([this] { ShowOwnFranchise(); });
  if (_user) _userToken = _user->onUpdated().Add([this] { ShowOwnFranchise(); });
}

// Must undo what Bind registered, as the listeners capture the bare presenter pointer and own
// nothing.
void WeekendLeagueNextOpponentTilePresenter::Unbind() {
  Base::Unbind();
  RemoveSessionListeners();
}

// Safe to call at any time: a missing token or session variable is skipped, and resetting both
// tokens makes a second call do nothing.
void WeekendLeagueNextOpponentTilePresenter::RemoveSessionListeners() {
  if (_franchiseToken && _franchise) _franchise->onUpdated().Remove(*_franchiseToken);
  if (_userToken && _user) _user->onUpdated().Remove(*_userToken);
  _franchiseToken.reset();
  _userToken.reset();
}

// Passes null for a missing session variable; the view then records own franchise id 0 and binds
// null.
void WeekendLeagueNextOpponentTilePresenter::ShowOwnFranchise() {
  if (auto view = _view()) view->DidLoadOwnFranchise(_franchise ? _franchise->current() : nullptr, _user ? _user->current() : nullptr);
}

// Lighter than ShowOwnFranchise: it recomputes the strength without binding franchise and user
// again or fading the container in.
void WeekendLeagueNextOpponentTilePresenter::UpdateOwnPlayers() {
  if (auto view = _view()) view->DidUpdateOwnPlayers(_franchise ? _franchise->current() : nullptr);
}

void WeekendLeagueNextOpponentTilePresenter::OnMessage(const MatchShowResultMessage& message) {
  // Results of other match modes are ignored, because they do not change this league's pending
  // fixtures. The load is not awaited, so the message handler returns without its outcome.
  if (message.matchMode == GetMatchMode()) LoadDataAsync().Forget();
}
void WeekendLeagueNextOpponentTilePresenter::OnMessage(const Playbook::LineupChangedMessage&) { UpdateOwnPlayers(); }
void WeekendLeagueNextOpponentTilePresenter::OnMessage(const Playbook::LineupPositionChangedMessage&) { UpdateOwnPlayers(); }
void WeekendLeagueNextOpponentTilePresenter::OnMessage(const Playbook::OffenseTacticsUpdatedMessage&) { UpdateOwnPlayers(); }
void WeekendLeagueNextOpponentTilePresenter::OnMessage(const Playbook::DefenseTacticsUpdatedMessage&) { UpdateOwnPlayers(); }
void WeekendLeagueNextOpponentTilePresenter::OnMessage(const Players::UserPlayerSubstitutedMessage&) { UpdateOwnPlayers(); }

Engine::Task<void> WeekendLeagueNextOpponentTilePresenter::StateChangedTo(SeasonState state) {
  // Other states keep the data already shown and finish at once.
  if (state == SeasonState::PreSeason || state == SeasonState::PostSeason) co_await LoadDataAsync();
}

// Runs the base class's claim handling to its end before reloading, so the reload comes after it;
// if the base step throws, no reload takes place.
Engine::Task<void> WeekendLeagueNextOpponentTilePresenter::OnSeasonClaimedAsync() {
  auto keepAlive = Self();
  auto claimed = Base::OnSeasonClaimedAsync();
  co_await claimed;
  co_await LoadDataAsync();
}

// Both reads get the same franchise id, taken once at the start, so a franchise change during the
// load cannot mix two franchises in one result.
Engine::Task<void> WeekendLeagueNextOpponentTilePresenter::LoadDataAsync() {
  // Holds the presenter until the coroutine ends, which the callbacks below rely on as they
  // capture only the bare pointer.
  auto keepAlive = Self();
  const std::int64_t franchiseId = internal::CurrentFranchiseId(_franchise);
  // The inputs are locals of the coroutine, so they stay alive in its frame until the await at the
  // end is over.
  const SeasonGetInput seasonInput(franchiseId, MatchMode::WeekendLeague);
  auto season = _seasonGetAction->ProcessAsync(seasonInput);
  const FixtureGetPendingInput pendingInput(franchiseId, MatchMode::WeekendLeague);
  auto pending = _fixtureGetPendingAction->ProcessAsync(pendingInput);
  const std::function<void(const SeasonWithSettings&, const FixtureList&)> onLoaded = [this](const SeasonWithSettings& loaded,
                                                                                             const FixtureList& fixtures) {
    // Starts a coroutine of its own, since this callback is synchronous while the opponent needs
    // two more reads.
    ShowLoadedAsync(loaded, fixtures).Forget();
  };
  const Orvex::Presentation::FailureCallback onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(season, pending, onLoaded, onFailed);
}

// Takes its arguments by value: the caller does not wait, so references to the loaded results
// could dangle after the first co_await.
Engine::Task<void> WeekendLeagueNextOpponentTilePresenter::ShowLoadedAsync(SeasonWithSettings loaded, FixtureList fixtures) {
  auto keepAlive = Self();
  try {
    // Without a season neither side is refreshed; the view just stops its spinner.
    if (!loaded.season) {
      if (auto view = _view()) view->DidLoadNoData();
      co_return;
    }
    const SeasonViewModelPtr season = _seasonViewModelMapper->MapSingle(loaded.settings, loaded.season);
    if (auto view = _view()) view->DidLoadData(season);
    // The own side needs no read, so it is shown before the opponent is fetched and does not wait
    // for it.
    ShowOwnFranchise();
    // A null list, an empty list and a null first entry all end as "no opponent". With fixtures
    // [A, B] only A is used.
    const FixturePtr first = fixtures && !fixtures->empty() ? fixtures->front() : nullptr;
    if (!first) {
      if (auto view = _view()) view->DidLoadNoOpponent();
      co_return;
    }
    // The player is taken to be the home side, so the opponent is the away franchise.
    auto franchiseReading = _franchiseGetByIdAction->ProcessAsync(first->awayFranchiseId);
    const Account::FranchisePtr opponent = co_await franchiseReading;
    if (!opponent) {
      Engine::Console::LogWarning("The weekend league's next opponent, franchise " + std::to_string(first->awayFranchiseId) + ", is unknown.");
      co_return;
    }
    // Has to follow the franchise read, as the user id comes from its result; the two cannot run
    // together.
    auto userReading = _userGetByIdAction->ProcessAsync(opponent->userId);
    const Account::UserPtr owner = co_await userReading;
    if (!owner) {
      Engine::Console::LogWarning("The owner " + std::to_string(opponent->userId) + " of the weekend league's next opponent is unknown.");
      co_return;
    }
    // The opponent side is filled in one call once franchise and owner are both known, so it never
    // shows a new franchise beside the previous owner.
    if (auto view = _view()) view->DidLoadOpponentFranchise(_franchiseViewModelMapper->MapSingle(opponent), _userViewModelMapper->MapSingle(owner));
  } catch (...) {
    // Detached from the policy: logged, no toast, and the tile keeps what it shows.
    Engine::Console::LogException(std::current_exception());
  }
}

// ---- view ---------------------------------------------------------------------------------------

void WeekendLeagueNextOpponentTileView::Awake() {
  TileViewControllerView::Awake();
  // The spinner is asked for with a 0.2 delay, so a quick load can finish before it appears.
  if (auto* indicator = _activityIndicator.get()) indicator->SetEnabledWithDelay(0.2f);
  // The containers start disabled; the own and opponent ones are faded in when their data arrive.
  DisableAtOnce(_versusContainerCanvasGroup);
  DisableAtOnce(_endedContainerCanvasGroup);
  DisableAtOnce(_ownContainerCanvasGroup);
  DisableAtOnce(_opponentContainerCanvasGroup);
}

// Called on each outcome of the load: data, no data and failure. A path that missed it would leave
// the spinner running.
void WeekendLeagueNextOpponentTileView::StopSpinner() {
  if (auto* indicator = _activityIndicator.get()) indicator->SetDisabled();
}

void WeekendLeagueNextOpponentTileView::DidLoadData(const SeasonViewModelPtr& model) {
  StopSpinner();
  if (auto* view = _seasonBindableView.get()) view->Bind(model);
}

void WeekendLeagueNextOpponentTileView::DidLoadNoData() { StopSpinner(); }
void WeekendLeagueNextOpponentTileView::DidFailToLoadData() { StopSpinner(); }

void WeekendLeagueNextOpponentTileView::DidLoadOwnFranchise(const std::shared_ptr<Account::FranchiseViewModel>& viewModel,
                                                            const std::shared_ptr<Account::UserViewModel>& userViewModel) {
  // Id 0 stands for "no franchise", the same value as before the first load.
  _ownFranchiseId = viewModel ? viewModel->id : 0;
  if (auto* strength = _ownPlayerStrengthViewController.get()) strength->SetFranchise(viewModel);
  if (auto* view = _ownFranchiseBindableView.get()) view->Bind(viewModel);
  if (auto* view = _ownUserBindableView.get()) view->Bind(userViewModel);
  FadeIn(_ownContainerCanvasGroup);
}

void WeekendLeagueNextOpponentTileView::DidUpdateOwnPlayers(const std::shared_ptr<Account::FranchiseViewModel>& viewModel) {
  if (auto* strength = _ownPlayerStrengthViewController.get()) strength->SetFranchise(viewModel);
}

void WeekendLeagueNextOpponentTileView::DidLoadOpponentFranchise(const std::shared_ptr<Account::FranchiseViewModel>& viewModel,
                                                                 const std::shared_ptr<Account::UserViewModel>& userViewModel) {
  _opponentFranchiseId = viewModel ? viewModel->id : 0;
  if (auto* strength = _opponentPlayerStrengthViewController.get()) strength->SetFranchise(viewModel);
  if (auto* view = _opponentFranchiseBindableView.get()) view->Bind(viewModel);
  if (auto* view = _opponentUserBindableView.get()) view->Bind(userViewModel);
  FadeIn(_opponentContainerCanvasGroup);
}

// Hides an opponent left from an earlier load, for instance after its fixture has been played.
void WeekendLeagueNextOpponentTileView::DidLoadNoOpponent() { DisableAtOnce(_opponentContainerCanvasGroup); }

// Built on demand from the last ids received. Before a load both are 0; with own franchise 7 and
// opponent 9 it gives franchiseId 9 and otherFranchiseId 7.
std::shared_ptr<Orvex::Core::Dictionary> WeekendLeagueNextOpponentTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("franchiseId", Orvex::Core::Value(_opponentFranchiseId));
  parameters->Set("otherFranchiseId", Orvex::Core::Value(_ownFranchiseId));
  parameters->Set("matchType", Orvex::Core::Value(MatchMode::WeekendLeague));
  return parameters;
}

void WeekendLeagueNextOpponentTileViewController::ViewDidLoad() {
  TileViewController::ViewDidLoad();
  // Starts the first load without waiting; later ones come from the presenter's own triggers.
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Modes
