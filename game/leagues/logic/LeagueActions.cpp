/*
 * Runs the list-shaped league actions: each awaits its data source and answers a fresh vector, so
 * callers may sort or trim it without touching the source's list. The records inside stay shared.
 * The user action first needs the franchise list, from which it builds the id pairs for its own
 * request.
 */
#include "game/leagues/logic/LeagueActions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"

namespace VNT::Leagues {

namespace {
// Copies the pointers, not the records, and keeps null apart from an empty list.
template <class TItem>
Account::RecordList<TItem> CopyOf(const Account::RecordList<TItem>& list) {
  if (!list) return nullptr;
  return std::make_shared<std::vector<std::shared_ptr<TItem>>>(*list);
}
}  // namespace

Engine::Task<LeagueMatchList> LeagueMatchGetAllAction::GenerateOutputAsync(std::int64_t leagueId) {
  LeagueMatchList matches = co_await _dataSource->GetAllInLeagueAsync(leagueId);
  co_return CopyOf(matches);
}

Engine::Task<LeagueResultList> LeagueResultGetAllAction::GenerateOutputAsync(std::int64_t franchiseId) {
  LeagueResultList results = co_await _dataSource->GetAllAsync(franchiseId);
  LeagueResultList ordered = CopyOf(results);
  if (!ordered) co_return nullptr;
  // A copy: the cached list keeps the server's order for every other reader.
  std::stable_sort(ordered->begin(), ordered->end(), [](const LeagueResultPtr& a, const LeagueResultPtr& b) {
    // A null record counts as time 0, so it sorts behind every positive timestamp.
    const std::int64_t ta = a ? a->createdTimestamp : 0;
    const std::int64_t tb = b ? b->createdTimestamp : 0;
    return ta > tb;
  });
  co_return ordered;
}

Engine::Task<Account::FranchiseList> FranchiseGetAllInLeagueAction::GenerateOutputAsync(std::int64_t leagueId) {
  Account::FranchiseList franchises = co_await _dataSource->GetAllInLeagueAsync(leagueId);
  co_return CopyOf(franchises);
}

Engine::Task<Account::UserList> UserGetAllInLeagueActionAction::GenerateOutputAsync(std::int64_t leagueId) {
  Account::FranchiseList franchises = co_await _franchiseGetAllInLeague->ProcessAsync(leagueId);
  // Only a null list fails; an empty one goes on with no pairs.
  if (!franchises)
    throw Engine::InvalidOperationException("The league " + std::to_string(leagueId) + " has no franchise list.");
  FranchiseUserPairs pairs;
  pairs.reserve(franchises->size());
  // Null franchises are skipped, so there may be fewer pairs than franchises.
  for (const auto& franchise : *franchises)
    if (franchise) pairs.emplace_back(franchise->id, franchise->userId);
  Account::UserList users = co_await _dataSource->GetAllInLeagueAsync(leagueId, std::move(pairs));
  co_return CopyOf(users);
}

}  // namespace VNT::Leagues
