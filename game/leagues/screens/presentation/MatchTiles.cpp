/*
 * Feeds two league tiles, one for the own upcoming match and one for the last played one. In both,
 * the controller's ViewDidLoad starts the presenter's load, the presenter reads the current
 * league, asks the interactor for a record, has the mapper turn it into a view model and hands
 * that to the view. The fixture presenter also reloads or rebinds on user and franchise events
 * between Bind and Unbind, while the result presenter subscribes to nothing. The fixture view
 * keeps the loaded match and both franchise ids, which the deep-link parameters and OnWillDeeplink
 * read later, so a load has to come first.
 */
#include "game/leagues/screens/presentation/MatchTiles.h"

#include <string>

#include "engine/content/PlayerPrefs.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/DeeplinkDefinition.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/MatchConstants.h"

namespace VNT::Leagues {

using Match::MatchViewModelPtr;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled;

namespace {
// Gives 0 when there is no franchise service or no current franchise. Both presenters pass that 0
// on to the interactor and the mapper instead of stopping the load.
std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  const auto& own = franchise ? franchise->current() : nullptr;
  return own ? own->id : 0;
}
// A reference with no component behind it is skipped, so a tile layout may leave out groups it
// does not use.
void SetGroup(const Engine::ComponentRef<Engine::CanvasGroup>& ref, bool enabled) {
  if (auto* group = ref.get()) SetCanvasGroupEnabled(*group, enabled, false);
}
}  // namespace

// ---- Fixture tile -------------------------------------------------------------------------------

MatchFixtureTilePresenter::MatchFixtureTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                     std::shared_ptr<Match::IMatchViewModelMapper> mapper,
                                                     std::shared_ptr<Account::IUser> user, std::shared_ptr<Account::IFranchise> franchise,
                                                     std::shared_ptr<ILeague> league, std::shared_ptr<IMatchInteractor> interactor)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _user(std::move(user)),
      _franchise(std::move(franchise)),
      _league(std::move(league)),
      _interactor(std::move(interactor)) {}

// Covers a presenter destroyed without Unbind; otherwise its handlers would stay registered on the
// user and franchise events.
MatchFixtureTilePresenter::~MatchFixtureTilePresenter() { StopListening(); }

// Old subscriptions are dropped before new ones are added, so binding twice does not make one user
// update load twice. The handlers hold only a weak pointer: the events outlive the tile and must
// not keep its presenter alive.
void MatchFixtureTilePresenter::Bind(std::shared_ptr<IMatchFixtureTileView> view) {
  Presenter::Bind(std::move(view));
  StopListening();
  std::weak_ptr<MatchFixtureTilePresenter> weak = std::dynamic_pointer_cast<MatchFixtureTilePresenter>(Self());
  if (_user)
    _userToken = _user->onUpdated().Add([weak] {
      // Nobody awaits this load. The locked pointer ends with the handler, and from then on the
      // keepAlive inside LoadDataAsync holds the presenter.
      if (auto self = weak.lock()) self->LoadDataAsync().Forget();
    });
  if (_franchise)
    _franchiseToken = _franchise->onUpdated().Add([weak] {
      auto self = weak.lock();
      if (!self) return;
      // _franchise needs no check here, since this handler is added only when it is set. The
      // current franchise may be null, and the view ignores a null one.
      if (auto view = self->_view()) view->DidUpdateFranchise(self->_franchise->current());
    });
}

// Listening ends before the base lets go of the view, so no update is handled halfway through the
// unbinding.
void MatchFixtureTilePresenter::Unbind() {
  StopListening();
  Presenter::Unbind();
}

// Resetting the tokens makes a repeated call harmless, which matters because Bind, Unbind and the
// destructor all come through here.
void MatchFixtureTilePresenter::StopListening() {
  if (_userToken && _user) _user->onUpdated().Remove(*_userToken);
  if (_franchiseToken && _franchise) _franchise->onUpdated().Remove(*_franchiseToken);
  _userToken.reset();
  _franchiseToken.reset();
}

Engine::Task<void> MatchFixtureTilePresenter::LoadDataAsync() {
  // The closures below capture a raw this, so the coroutine frame has to own the presenter until
  // the request has ended, even if the tile is closed meanwhile.
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  const std::int64_t own = CurrentFranchiseId(_franchise);
  // The closures hold this same league pointer, so the answer is mapped against the league it was
  // requested for, even if another becomes current during the wait.
  Engine::Task<LeagueMatchParticipants> reading = _interactor->GetUpcomingMatchAsync(league->id, own, league->week);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice. No upcoming
  // match (a league not started yet, a franchise out of the play-offs) takes the failure look at
  // once: the mapper would raise on the empty record, and a start would log that as an exception.
  auto onRead = [this, league, own](const LeagueMatchParticipants& record) {
    if (!record.match) {
      if (auto view = _view()) view->DidFailToLoadData();
      return;
    }
    MatchViewModelPtr model = _mapper->MapSingle(record, league->week, own);
    // In the regular season at league week 7, a match of week 8 gives false and the view turns the
    // bye-week group on. In any other state the same two weeks give true.
    const bool isCurrentWeek = LeagueViewModelExtensions::GetState(*league) != LeagueState::RegularSeason ||
                               (record.match && record.match->week == league->week);
    if (auto view = _view()) view->DidLoadData(std::move(model), isCurrentWeek);
  };
  // The exception itself is not used: a failed request looks the same to the player as a missing
  // league or match.
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(std::move(reading), onRead, onFailed);
}

void MatchFixtureTileView::Awake() {
  TileViewControllerView::Awake();
  // Taps wait for the match: the tile's parameters name its sides.
  if (auto* button = _tileButton.get()) button->SetInteractable(false);
}

// A reload runs through here again, so each group is set explicitly on or off instead of relying
// on its initial state.
void MatchFixtureTileView::DidLoadData(MatchViewModelPtr model, bool isCurrentWeek) {
  _match = model;
  if (auto* match = _matchBindableView.get()) match->Bind(model);
  // A null model reaches only _match and the match view. The rest of the tile keeps what it
  // showed, and a button still disabled by Awake stays disabled.
  if (!model) return;
  // This standing is the opponent's: with the own franchise at home it is the away standing,
  // otherwise the home one.
  if (auto* standing = _standingBindableView.get()) standing->Bind(model->isHomeMatch ? model->awayStanding : model->homeStanding);
  if (auto* round = _gameRoundView.get()) round->Configure(*model);

  for (const auto& ref : _awayFranchiseBindableViews)
    if (auto* view = ref.get()) view->Bind(model->awayFranchise);
  if (auto* view = _awayUserBindableView.get()) view->Bind(model->awayUser);
  if (auto* view = _awayUserStyleBindableView.get()) view->Bind(model->awayUser);
  if (auto* view = _awayStandingBindableView.get()) view->Bind(model->awayStanding);
  SetGroup(_byeWeekCanvasGroup, !isCurrentWeek);
  // With no away franchise the bindable views are still bound, to null, but the strength
  // controller is not called.
  const bool hasAway = model->awayFranchise != nullptr;
  if (hasAway)
    if (auto* strength = _awayStrengthViewController.get()) strength->SetFranchise(model->awayFranchise);
  // A top seed waits for its play-off opponent.
  SetGroup(_awayCanvasGroup, hasAway);
  // The status group follows the away side and the seed-one group is its opposite, so a reload
  // that brings the opponent swaps them back.
  SetGroup(_statusAwayCanvasGroup, hasAway);
  SetGroup(_seedOneCanvasGroup, !hasAway);

  for (const auto& ref : _homeFranchiseBindableViews)
    if (auto* view = ref.get()) view->Bind(model->homeFranchise);
  if (auto* view = _homeUserBindableView.get()) view->Bind(model->homeUser);
  if (auto* view = _homeUserStyleBindableView.get()) view->Bind(model->homeUser);
  if (auto* view = _homeStandingBindableView.get()) view->Bind(model->homeStanding);
  if (model->homeFranchise)
    if (auto* strength = _homeStrengthViewController.get()) strength->SetFranchise(model->homeFranchise);

  // Stored before the button is enabled, so the first tap already carries this match's ids; 0
  // stands for a side without a franchise.
  _awayFranchiseId = model->awayFranchise ? model->awayFranchise->id : 0;
  _homeFranchiseId = model->homeFranchise ? model->homeFranchise->id : 0;

  FadeInContent(true);
  if (auto* spinner = _indicator.get()) spinner->SetDisabled(true);
  if (auto* button = _tileButton.get()) button->SetInteractable(true);
}

// The first away view speaks for its whole side, because DidLoadData binds all away views to one
// model. Ids are compared, not pointers, as an update may bring a new object for the same
// franchise. With 5 away and 9 home, an update for 5 rebinds the away views and one for 9 the home
// views. Users, standings, strengths and the stored match stay as loaded.
void MatchFixtureTileView::DidUpdateFranchise(std::shared_ptr<Account::FranchiseViewModel> franchiseViewModel) {
  if (!franchiseViewModel) return;
  // No away views at all counts as the away side not showing it.
  const Account::FranchiseBindableView* firstAway = _awayFranchiseBindableViews.empty() ? nullptr : _awayFranchiseBindableViews.front().get();
  const bool isAway = firstAway && firstAway->model && firstAway->model->id == franchiseViewModel->id;
  for (const auto& ref : isAway ? _awayFranchiseBindableViews : _homeFranchiseBindableViews)
    if (auto* view = ref.get()) view->Bind(franchiseViewModel);
}

// Built anew from the ids of the last loaded match; before the first load both are 0.
std::shared_ptr<Dictionary> MatchFixtureTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Dictionary>();
  parameters->Set("franchiseId", Value(_awayFranchiseId));
  parameters->Set("otherFranchiseId", Value(_homeFranchiseId));
  parameters->Set("matchType", Value(Modes::MatchMode::League));
  return parameters;
}

void MatchFixtureTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

void MatchFixtureTileViewController::OnWillDeeplink() {
  Base::OnWillDeeplink();
  if (!_deepLinkDefinition) return;
  const Engine::TypeId screen = _deepLinkDefinition->type.SystemType();
  // The question is whether the target screen implements the comparison interface, so any
  // implementing screen counts and a link to any other screen stores nothing.
  if (!Orvex::Presentation::ViewTypeRegistry::IsAssignableFrom(Engine::TypeOf<IFranchiseLeagueCompareView>(), screen)) return;
  const MatchViewModelPtr match = view ? view->match() : nullptr;
  // The preparation checklist counts this as having looked at the opponent.
  if (match) Engine::PlayerPrefs::SetString(Modes::VNTMatchConstants::prepMatchId, std::to_string(match->id));
}

// ---- Result tile --------------------------------------------------------------------------------

MatchResultTilePresenter::MatchResultTilePresenter(std::shared_ptr<Match::IMatchViewModelMapper> mapper,
                                                   std::shared_ptr<IMatchInteractor> interactor, std::shared_ptr<ILeague> league,
                                                   std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                   std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _interactor(std::move(interactor)),
      _league(std::move(league)),
      _franchise(std::move(franchise)) {}

// Without a league this tile shows its no-match state, where the fixture tile shows a failure. A
// request that fails still ends in DidFailToLoadData.
Engine::Task<void> MatchResultTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  const std::int64_t own = CurrentFranchiseId(_franchise);
  // The last match is looked up by league and franchise alone; the league's week is needed only
  // for the mapping.
  Engine::Task<LeagueMatchParticipants> reading = _interactor->GetLastMatchAsync(league->id, own);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onRead = [this, league, own](const LeagueMatchParticipants& record) {
    // The view is fetched once and checked first, so nothing is mapped for a tile that has gone.
    auto view = _view();
    if (!view) return;
    if (!record.match) view->DidLoadNoData();
    else view->DidLoadData(_mapper->MapSingle(record, league->week, own));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(std::move(reading), onRead, onFailed);
}

// Undoes DidLoadNoData's choice of groups, so a tile that first had no match can still show one
// later.
void MatchResultTileView::DidLoadData(MatchViewModelPtr model) {
  SetGroup(_matchCanvasGroup, true);
  SetGroup(_noMatchCanvasGroup, false);
  if (auto* match = _matchBindableView.get()) match->Bind(model);
  if (model) {
    // The tile presents the opponent: in a home match the away franchise and user, otherwise the
    // home ones.
    if (auto* franchise = _franchiseBindableView.get()) franchise->Bind(model->isHomeMatch ? model->awayFranchise : model->homeFranchise);
    if (auto* user = _userBindableView.get()) user->Bind(model->isHomeMatch ? model->awayUser : model->homeUser);
  }
  FadeInContent(true);
}

// The match group leaves with an ease while the no-match group is switched by SetGroup. The
// content fades in here too, as the no-match state is something to show and not an empty tile.
void MatchResultTileView::DidLoadNoData() {
  TileViewControllerView::DidLoadNoData();
  if (auto* group = _matchCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, true, 0.2f, Engine::Ease::InOutSine);
  SetGroup(_noMatchCanvasGroup, true);
  FadeInContent(true);
}

// The mode is set on the tile and does not depend on a load, so the link to the match list also
// works in the no-match state.
std::shared_ptr<Dictionary> MatchResultTileView::GetDeeplinkParameters() {
  auto parameters = std::make_shared<Dictionary>();
  parameters->Set(MatchListViewController::kInitialModeKey, Value(_matchListInitialMode));
  return parameters;
}

void MatchResultTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

}  // namespace VNT::Leagues
