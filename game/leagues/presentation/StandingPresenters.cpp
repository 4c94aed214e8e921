/*
 * Loads a league's standings for the two standings presenters and hands the result to the bound
 * view. Each load reads the league id from the session state, makes three requests and gives them
 * to ExecuteAsync with a success and a failure callback. On success the mapper joins the three
 * lists into rows. The list presenter delivers those rows unsorted, while the tile presenter
 * narrows, sorts and searches them to derive a rank. The franchise comparison is opened by
 * publishing a routing request on the message bus.
 */
#include "game/leagues/presentation/StandingPresenters.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/leagues/presentation/IFranchiseCompareView.h"
#include "game/modes/data/MatchMode.h"

namespace VNT::Leagues {

namespace {
// A null list becomes an empty vector, so the mapper gets a vector either way. The vector is
// copied, but its elements are shared pointers, so the records themselves are not.
template <class T>
std::vector<std::shared_ptr<T>> Rows(const Account::RecordList<T>& list) {
  return list ? *list : std::vector<std::shared_ptr<T>>{};
}
}  // namespace

// Gives 0 when there is no franchise object or it has no current record, so callers need no null
// check.
std::int64_t internal::StandingLoad::OwnFranchiseId() const {
  const auto& own = _franchise ? _franchise->current() : nullptr;
  return own ? own->id : 0;
}

// Also falls back to 0; the loads don't stop on it and make their requests with league id 0.
std::int64_t internal::StandingLoad::LeagueId() const {
  const auto& league = _league ? _league->current() : nullptr;
  return league ? league->id : 0;
}

StandingListPresenter::StandingListPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<IStandingViewModelMapper> mapper, std::shared_ptr<ILeague> league,
                                             std::shared_ptr<Account::IFranchise> franchise,
                                             std::shared_ptr<IStandingGetAllAction> standingGetAll,
                                             std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAll,
                                             std::shared_ptr<IUserGetAllInLeagueAction> userGetAll)
    : Presenter(std::move(messageBus)),
      StandingLoad(std::move(mapper), std::move(league), std::move(franchise), std::move(standingGetAll), std::move(franchiseGetAll),
                   std::move(userGetAll)) {}

Engine::Task<void> StandingListPresenter::LoadDataAsync() {
  // The callbacks capture a bare this, so the coroutine holds the presenter until the load has
  // ended.
  auto keepAlive = Self();
  // Read once, so all three requests ask for the same league even if the current one changes
  // meanwhile.
  const std::int64_t leagueId = LeagueId();
  Engine::Task<StandingList> standings = _standingGetAll->ProcessAsync(leagueId);
  Engine::Task<Account::FranchiseList> franchises = _franchiseGetAll->ProcessAsync(leagueId);
  Engine::Task<Account::UserList> users = _userGetAll->ProcessAsync(leagueId);
  // Named, not written inside co_await: gcc 12 destroys a closure temporary there twice.
  auto onLoaded = [this](const StandingList& s, const Account::FranchiseList& f, const Account::UserList& u) {
    // The own franchise is read on completion, not when the load starts.
    const StandingViewModelList models = _mapper->MapMany(Rows(s), Rows(f), Rows(u), OwnFranchiseId());
    // The view is fetched only now, since it may have been unbound during the load; the result is
    // then dropped.
    if (auto view = _view()) view->DidLoadData(models ? *models : std::vector<StandingViewModelPtr>{});
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(standings, franchises, users, onLoaded, onFailed);
}

void StandingListPresenter::OpenFranchiseCompare(std::int64_t franchiseId) {
  const std::int64_t own = OwnFranchiseId();
  // Without a current franchise own is 0, so an id of 0 returns here too.
  if (franchiseId == own) return;
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  parameters->Set("franchiseId", Orvex::Core::Value(own));
  parameters->Set("otherFranchiseId", Orvex::Core::Value(franchiseId));
  parameters->Set("matchType", Orvex::Core::Value(Modes::MatchMode::League));
  Orvex::Presentation::RoutingRequestMessage message;
  // The closure shares ownership of the parameters, so they outlive this call if the builder runs
  // later.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IFranchiseCompareView>(parameters); };
  _messageBus->Publish(message);
}

StandingTilePresenter::StandingTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                             std::shared_ptr<IStandingViewModelMapper> mapper, std::shared_ptr<ILeague> league,
                                             std::shared_ptr<Account::IFranchise> franchise,
                                             std::shared_ptr<IStandingGetAllAction> standingGetAll,
                                             std::shared_ptr<IFranchiseGetAllInLeagueAction> franchiseGetAll,
                                             std::shared_ptr<IUserGetAllInLeagueAction> userGetAll)
    : Presenter(std::move(messageBus)),
      StandingLoad(std::move(mapper), std::move(league), std::move(franchise), std::move(standingGetAll), std::move(franchiseGetAll),
                   std::move(userGetAll)) {}

Engine::Task<void> StandingTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const std::int64_t leagueId = LeagueId();
  Engine::Task<StandingList> standings = _standingGetAll->ProcessAsync(leagueId);
  Engine::Task<Account::FranchiseList> franchises = _franchiseGetAll->ProcessAsync(leagueId);
  Engine::Task<Account::UserList> users = _userGetAll->ProcessAsync(leagueId);
  // A completion that throws is logged by the policy and ends in the failure callback.
  auto onLoaded = [this](const StandingList& s, const Account::FranchiseList& f, const Account::UserList& u) {
    // One read serves the division filter, the mapping and the search below, which must agree on
    // the id.
    const std::int64_t own = OwnFranchiseId();
    const StandingViewModelList mapped =
        _mapper->MapMany(Rows(StandingCollection::GetAllInDivisionByFranchiseId(s, own)), Rows(f), Rows(u), own);
    std::vector<StandingViewModelPtr> division = mapped ? *mapped : std::vector<StandingViewModelPtr>{};
    // Seed decides within one division, and rows with equal seeds keep their mapped order.
    std::stable_sort(division.begin(), division.end(), [](const auto& a, const auto& b) {
      if (a->conferenceId != b->conferenceId) return a->conferenceId > b->conferenceId;
      if (a->divisionId != b->divisionId) return a->divisionId < b->divisionId;
      return a->seed < b->seed;
    });
    const auto found = std::find_if(division.begin(), division.end(), [own](const auto& row) { return row && row->franchiseId == own; });
    // Must come before the dereference below, as an empty division also gives end().
    if (found == division.end()) throw Engine::InvalidOperationException("Sequence contains no matching element");
    // The rank is the place in the sorted rows, not the seed: with seeds 2, 5 and 7 and the own
    // row at 5, the offset is 1 and the rank 2.
    if (auto view = _view()) view->DidLoadData(*found, static_cast<std::int32_t>(found - division.begin()) + 1);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(standings, franchises, users, onLoaded, onFailed);
}

}  // namespace VNT::Leagues
