/*
 * Reads the friendly duels of the current franchise as two lists, one per side, and hands the view
 * a single map of both. The filter keeps that whole map beside a narrowed copy, so switching sides
 * needs no new read. The opponent helper picks the other participant of one match from its home
 * flag.
 */
#include "game/friends/screens/presentation/FriendDuelMatchList.h"

namespace VNT::Friends {

using Modes::DuelMatch;

Engine::Task<void> FriendDuelMatchListPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  const auto& current = _franchise ? _franchise->current() : nullptr;
  // Without a current franchise the id is 0 and both reads are still made with it.
  const std::int64_t franchiseId = current ? current->id : 0;
  const Modes::DuelMatchGetAllInput homeInput(franchiseId, DuelMatch::Type::Friendly, DuelMatch::Side::Home);
  const Modes::DuelMatchGetAllInput awayInput(franchiseId, DuelMatch::Type::Friendly, DuelMatch::Side::Away);
  auto home = _duelMatchGetAllAction->ProcessAsync(homeInput);
  auto away = _duelMatchGetAllAction->ProcessAsync(awayInput);
  co_await ExecuteAsync(
      home, away,
      [this, franchiseId](const Modes::MatchWithParticipantsList& homeDuels, const Modes::MatchWithParticipantsList& awayDuels) {
        auto view = _view();
        if (!view) return;
        const bool noHome = !homeDuels || homeDuels->empty();
        const bool noAway = !awayDuels || awayDuels->empty();
        if (noHome && noAway) {
          view->DidLoadNoData();
          return;
        }
        // An empty or null side is still mapped, from this list, so both keys exist: 3 home duels
        // and no away ones give Home with 3 rows and Away with 0.
        const std::vector<Modes::MatchWithParticipants> none;
        FriendDuelMatches models;
        models[DuelMatch::Side::Home] = _matchViewModelMapper->MapMany(noHome ? none : *homeDuels, franchiseId);
        models[DuelMatch::Side::Away] = _matchViewModelMapper->MapMany(noAway ? none : *awayDuels, franchiseId);
        view->DidLoadData(std::move(models));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

void FriendDuelMatchFilter::SetDataSource(FriendDuelMatches dataSource, DuelMatch::Side initialSide) {
  _initial = std::move(dataSource);
  _current = _initial;
  FilterMatchesForSide(initialSide);
}

// Narrows from _initial, not from _current, so going from Home to Away still finds the away list.
void FriendDuelMatchFilter::FilterMatchesForSide(DuelMatch::Side side) {
  FriendDuelMatches filtered;
  if (const auto found = _initial.find(side); found != _initial.end()) filtered.emplace(side, found->second);
  _current = std::move(filtered);
  bool any = false;
  for (const auto& [key, list] : _current)
    if (!list.empty()) any = true;
  _statusShown = !any;
  _homeStatus = !any && side == DuelMatch::Side::Home;
}

FriendDuelOpponent FriendDuelMatchOpponent(const Match::MatchViewModel& match) {
  if (match.isHomeMatch) return {match.awayFranchise, match.awayUser};
  return {match.homeFranchise, match.homeUser};
}

}  // namespace VNT::Friends
