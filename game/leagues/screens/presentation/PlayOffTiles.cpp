/*
 * Fills two dashboard tiles for the own franchise in the current league, plus a small reusable
 * seed view. Both loads follow one path: a controller's ViewDidLoad starts the presenter's
 * LoadDataAsync, which reads the current league and franchise, issues its requests and hands view
 * models to the tile view. The results reach the screen only through DidLoadData or
 * DidFailToLoadData, since the controllers do not wait for the task. The first tile also derives a
 * status from week, seed and elimination, while the second shows the upcoming match and its home
 * side.
 */
#include "game/leagues/screens/presentation/PlayOffTiles.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Leagues {

using Match::MatchPlayOffViewModel;

namespace {
// Serves two purposes: weeks below it use the seed-based status, and it is the lowest week ever
// given to a play-off model.
constexpr std::int32_t kWildCardWeek = 19;
// Compared for equality to detect a finished league, so week 22 still counts as being played.
constexpr std::int32_t kAfterFinalWeek = 23;

// Gives 0 when there is no franchise service or no current franchise; callers send that id on
// without a check of their own.
std::int64_t CurrentFranchiseId(const std::shared_ptr<Account::IFranchise>& franchise) {
  // The conditional yields a temporary shared pointer, and the const reference extends its life to
  // the end of the function.
  const auto& own = franchise ? franchise->current() : nullptr;
  return own ? own->id : 0;
}
}  // namespace

// ---- Play-off tile ------------------------------------------------------------------------------

MatchPlayOffTilePresenter::MatchPlayOffTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                     std::shared_ptr<IStandingViewModelMapper> mapper, std::shared_ptr<ILeague> league,
                                                     std::shared_ptr<Account::IFranchise> franchise,
                                                     std::shared_ptr<IStandingGetAllAction> standingGetAll,
                                                     std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAll,
                                                     std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet,
                                                     std::shared_ptr<IUserGetAllInLeagueAction> userGetAll)
    : Presenter(std::move(messageBus)),
      _mapper(std::move(mapper)),
      _league(std::move(league)),
      _franchise(std::move(franchise)),
      _standingGetAll(std::move(standingGetAll)),
      _franchiseGetAll(std::move(franchiseGetAll)),
      _formatGet(std::move(formatGet)),
      _userGetAll(std::move(userGetAll)) {}

// Gathers four independent results, then builds everything the view needs in one completion, so
// the tile is never filled piece by piece.
Engine::Task<void> MatchPlayOffTilePresenter::LoadDataAsync() {
  // The completion and failure lambdas capture a raw this, so the presenter has to outlive the
  // await below.
  auto keepAlive = Self();
  // Held by value, so the load keeps working on this league even if the session's current one
  // changes while it waits.
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  // With id 0 the requests still go out; the load then fails at the standing lookup unless a
  // standing carries that id.
  const std::int64_t own = CurrentFranchiseId(_franchise);
  // The four tasks are created before any is awaited, and none needs another's result.
  Engine::Task<StandingList> standings = _standingGetAll->ProcessAsync(league->id);
  Engine::Task<Account::FranchiseList> franchises = _franchiseGetAll->ProcessAsync(league->id);
  Engine::Task<FranchiseFormatPtr> format = _formatGet->ProcessAsync(LeagueFranchiseInput{league->id, own});
  Engine::Task<Account::UserList> users = _userGetAll->ProcessAsync(league->id);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice. What the
  // completion throws the task policy logs and hands to the failure callback.
  auto onLoaded = [this, league, own](const StandingList& standingList, const Account::FranchiseList& franchiseList,
                                      const FranchiseFormatPtr& ownFormat, const Account::UserList& userList) {
    const std::int32_t week = league->week;
    // A missing format is tolerated: it counts as conference 0 and, further down, as not
    // eliminated.
    const std::int32_t conference = ownFormat ? ownFormat->conferenceId : 0;
    // Weeks before the play-offs are styled as the wild card: week 5 gives 19, week 19 stays 19,
    // week 21 stays 21.
    auto model = std::make_shared<MatchPlayOffViewModel>(week < 20 ? kWildCardWeek : week, conference);
    // A null list is treated as an empty one, which then fails at the lookup below rather than on
    // a null dereference.
    const std::vector<StandingPtr> allStandings = standingList ? *standingList : std::vector<StandingPtr>{};
    const auto ownStanding =
        std::find_if(allStandings.begin(), allStandings.end(), [own](const StandingPtr& s) { return s && s->franchiseId == own; });
    // The tile is the own franchise's: without its standing there is nothing to show.
    if (ownStanding == allStandings.end()) throw Engine::InvalidOperationException("Sequence contains no matching element");
    // Stays null when the list is absent or has no match; unlike a missing standing, this does not
    // stop the load.
    Account::FranchisePtr ownFranchise;
    if (franchiseList)
      for (const auto& f : *franchiseList)
        if (f && f->id == own) {
          ownFranchise = f;
          break;
        }
    const std::vector<Account::UserPtr> allUsers = userList ? *userList : std::vector<Account::UserPtr>{};
    StandingViewModelPtr standing = _mapper->MapSingle(*ownStanding, ownFranchise, allUsers, own);
    // The view is looked up only now, after the wait, and skipped if none is there. The flags
    // follow from the raw week: 12 selects the season rules, 19 the play-off rules, and 23
    // additionally marks the league as ended.
    if (auto view = _view())
      view->DidLoadData(model, _franchise ? _franchise->current() : nullptr, standing, week, week < kWildCardWeek,
                        ownFormat && ownFormat->isEliminated, week == kAfterFinalWeek);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(standings, franchises, format, users, onLoaded, onFailed);
}

// Binds the three models, then picks one of two status rule sets. A null standing is read as seed
// 0, which no seed threshold catches.
void MatchPlayOffTileView::DidLoadData(std::shared_ptr<MatchPlayOffViewModel> model, std::shared_ptr<Account::FranchiseViewModel> franchise,
                                       StandingViewModelPtr standing, std::int32_t week, bool isPlayoffs, bool isEliminated,
                                       bool isLeagueEnded) {
  if (auto* view = _matchPlayOffBindableView.get()) view->Bind(model);
  if (auto* view = _franchiseBindableView.get()) view->Bind(franchise);
  if (auto* view = _standingBindableView.get()) view->Bind(standing);
  // Named so by the server: true in the regular season, when the seed decides the status.
  if (isPlayoffs) ShowDuringSeasonTileStatusText(standing ? standing->seed : 0, week);
  else ShowPlayOffTileStatusText(isEliminated, isLeagueEnded);
}

// The order of the tests matters. Week 1 comes first, so even seed 10 shows as competing then;
// testing above 7 before 6 and up leaves just 6 and 7 for the danger zone.
void MatchPlayOffTileView::ShowDuringSeasonTileStatusText(std::int32_t seed, std::int32_t week) {
  if (week == 1) ShowStatus(_competingStatusSprite, _weekZeroLocalizedString, _competingTextColor);
  else if (seed > 7) ShowStatus(_eliminatedStatusSprite, _playoffIneligibleLocalizedString, _eliminatedTextColor);
  else if (seed >= 6) ShowStatus(_dangerZoneStatusSprite, _dangerZoneLocalizedString, _winnerTextColor);
  else ShowStatus(nullptr, _playOffEligibleLocalizedString, _competingTextColor);
}

// Elimination is tested first, because in week 23 the league has ended for losers too and they
// must not be shown as winners.
void MatchPlayOffTileView::ShowPlayOffTileStatusText(bool isEliminated, bool isLeagueEnded) {
  if (isEliminated) ShowStatus(_eliminatedStatusSprite, _eliminatedLocalizedString, _eliminatedTextColor);
  else if (isLeagueEnded) ShowStatus(_winnerStatusSprite, _winnerLocalizedString, _winnerTextColor);
  else ShowStatus(_competingStatusSprite, _competingLocalizedString, _competingTextColor);
}

// Sprite and colour are optional and independent, while the text is set whenever its component is
// present.
void MatchPlayOffTileView::ShowStatus(const std::shared_ptr<Engine::Sprite>& sprite, const Engine::LocalizedString& text,
                                      const std::shared_ptr<Orvex::UI::TextColorStyleDefinition>& colour) {
  if (sprite)
    if (auto* image = _statusImageView.get()) image->SetSprite(sprite);
  if (auto* status = _statusLocalizeStringEvent.get()) status->SetStringReference(text);
  if (colour) colour->ApplyColor(_statusTextView.get());
}

// The task is detached, so the outcome arrives later through the view; without a presenter nothing
// is loaded.
void MatchPlayOffTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// ---- Seed-one tile ------------------------------------------------------------------------------

MatchPlayOffsSeedOneTilePresenter::MatchPlayOffsSeedOneTilePresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<ILeague> league, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<IMatchInteractor> interactor, std::shared_ptr<IFranchiseFormatGetAllInLeagueByFranchiseAction> formatGet,
    std::shared_ptr<Match::IMatchViewModelMapper> mapper)
    : Presenter(std::move(messageBus)),
      _league(std::move(league)),
      _franchise(std::move(franchise)),
      _interactor(std::move(interactor)),
      _formatGet(std::move(formatGet)),
      _mapper(std::move(mapper)) {}

// Same pattern as the play-off tile with two requests: the upcoming match is mapped and the format
// supplies only the conference.
Engine::Task<void> MatchPlayOffsSeedOneTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const LeagueViewModelPtr league = _league ? _league->current() : nullptr;
  if (!league) {
    if (auto view = _view()) view->DidFailToLoadData();
    co_return;
  }
  const std::int64_t own = CurrentFranchiseId(_franchise);
  Engine::Task<LeagueMatchParticipants> upcoming = _interactor->GetUpcomingMatchAsync(league->id, own, league->week);
  Engine::Task<FranchiseFormatPtr> format = _formatGet->ProcessAsync(LeagueFranchiseInput{league->id, own});
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice. An empty
  // upcoming record cannot be mapped: the mapper raises and the load fails.
  auto onLoaded = [this, league, own](const LeagueMatchParticipants& record, const FranchiseFormatPtr& ownFormat) {
    // Mapped from the own franchise's side, using the same league object that the request was made
    // with.
    Match::MatchViewModelPtr match = _mapper->MapSingle(record, league->week, own);
    // The week is fixed here, whatever the league week is, so this tile keeps the wild-card style.
    auto style = std::make_shared<MatchPlayOffViewModel>(kWildCardWeek, ownFormat ? ownFormat->conferenceId : 0);
    if (auto view = _view()) view->DidLoadData(std::move(match), std::move(style));
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(upcoming, format, onLoaded, onFailed);
}

// A null match is still passed to the match view, but the home views are then left untouched; the
// style is bound either way.
void MatchPlayOffsSeedOneTileView::DidLoadData(Match::MatchViewModelPtr match, std::shared_ptr<MatchPlayOffViewModel> playOff) {
  if (auto* view = _matchBindableView.get()) view->Bind(match);
  if (match) {
    if (auto* view = _homeUserBindableView.get()) view->Bind(match->homeUser);
    if (auto* view = _homeFranchiseBindableView.get()) view->Bind(match->homeFranchise);
    if (auto* view = _homeStandingBindableView.get()) view->Bind(match->homeStanding);
    if (auto* strength = _homeStrengthViewController.get()) strength->SetFranchise(match->homeFranchise);
  }
  if (auto* view = _matchPlayOffBindableView.get()) view->Bind(playOff);
  // Comes last so that the content is already bound when it starts to appear.
  FadeInContent(true);
}

void MatchPlayOffsSeedOneTileViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  if (_presenter) _presenter->LoadDataAsync().Forget();
}

// ---- Seed view ----------------------------------------------------------------------------------

void MatchPlayOffFranchiseSeedView::Bind(const StandingViewModelPtr& model) {
  // The franchise is taken from the standing model itself, so both views describe the same entry;
  // a null model passes null to both.
  if (auto* view = _standingBindableView.get()) view->Bind(model);
  if (auto* view = _franchiseBindableView.get()) view->Bind(model ? model->franchiseViewModel : nullptr);
}

// Affects only the overlay group; the bound standing and franchise stay as they are.
void MatchPlayOffFranchiseSeedView::SetEliminated(bool value) {
  if (auto* group = _eliminatedCanvasGroup.get()) Orvex::UI::CanvasGroupExtensions::SetCanvasGroupEnabled(*group, value, false);
}

}  // namespace VNT::Leagues
