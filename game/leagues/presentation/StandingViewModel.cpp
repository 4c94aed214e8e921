#include "game/leagues/presentation/StandingViewModel.h"

#include <unordered_map>

#include "startup/account/data/Collections.h"

namespace VNT::Leagues {

namespace {

// The first record of each id, as the lookups by id find it; a table of thousands of rows must not
// walk the whole list once per row.
template <class TRecord>
std::unordered_map<std::int64_t, std::shared_ptr<TRecord>> FirstById(const std::vector<std::shared_ptr<TRecord>>& records) {
  std::unordered_map<std::int64_t, std::shared_ptr<TRecord>> index;
  index.reserve(records.size());
  for (const auto& record : records)
    if (record) index.try_emplace(record->id, record);
  return index;
}

template <class TRecord>
std::shared_ptr<TRecord> Find(const std::unordered_map<std::int64_t, std::shared_ptr<TRecord>>& index, std::int64_t id) {
  auto found = index.find(id);
  return found == index.end() ? nullptr : found->second;
}

}  // namespace

StandingViewModelList StandingViewModelMapper::MapMany(const std::vector<StandingPtr>& standings,
                                                       const std::vector<Account::FranchisePtr>& franchises,
                                                       const std::vector<Account::UserPtr>& users, std::int64_t franchiseId) {
  auto rows = std::make_shared<std::vector<StandingViewModelPtr>>();
  rows->reserve(standings.size());
  const auto franchiseIndex = FirstById(franchises);
  const auto userIndex = FirstById(users);
  for (const auto& standing : standings) {
    const Account::FranchisePtr franchise = standing ? Find(franchiseIndex, standing->franchiseId) : nullptr;
    const Account::UserPtr user = franchise ? Find(userIndex, franchise->userId) : nullptr;
    rows->push_back(MapSingle(standing, franchise, user, franchiseId));
  }
  return rows;
}

StandingViewModelPtr StandingViewModelMapper::MapSingle(const StandingPtr& standing, const Account::FranchisePtr& franchise,
                                                        const std::vector<Account::UserPtr>& users, std::int64_t franchiseId) {
  // A standing of a franchise missing from the list has no owner to look up.
  const Account::UserPtr user = franchise ? Account::UserCollection::GetById(users, franchise->userId) : nullptr;
  return MapSingle(standing, franchise, user, franchiseId);
}

StandingViewModelPtr StandingViewModelMapper::MapSingle(const StandingPtr& standing, const Account::FranchisePtr& franchise,
                                                        const Account::UserPtr& user, std::int64_t franchiseId) {
  if (!standing) return nullptr;
  auto row = std::make_shared<StandingViewModel>();
  row->id = standing->id;
  row->franchiseId = standing->franchiseId;
  row->leagueId = standing->leagueId;
  row->conferenceId = standing->conferenceId;
  row->divisionId = standing->divisionId;
  row->wins = standing->wins;
  row->ties = standing->ties;
  row->losses = standing->losses;
  row->seed = standing->seed;
  row->winningPercentage = standing->winningPercentage;
  row->totalPointsScored = standing->pointsScored;
  row->totalPointsAgainst = standing->pointsAgainst;
  row->divisionWins = standing->divisionWins;
  row->divisionLosses = standing->divisionLosses;
  row->divisionTies = standing->divisionTies;
  row->divisionWinningPercentage = standing->divisionWinningPercentage;
  row->conferenceWins = standing->conferenceWins;
  row->conferenceLosses = standing->conferenceLosses;
  row->conferenceTies = standing->conferenceTies;
  row->conferenceWinningPercentage = standing->conferenceWinningPercentage;
  row->touchdownsScored = standing->touchdownsScored;
  row->touchdownsAgainst = standing->touchdownsAgainst;
  row->totalNetScore = NetScore(standing->pointsScored, standing->pointsAgainst);
  row->qualified = standing->seed < 9;
  row->isOwnStanding = franchise && franchise->id == franchiseId;
  row->franchiseViewModel = franchise ? _franchiseMapper->MapSingle(franchise) : nullptr;
  row->userViewModel = user ? _userMapper->MapSingle(user) : nullptr;
  return row;
}

}  // namespace VNT::Leagues
