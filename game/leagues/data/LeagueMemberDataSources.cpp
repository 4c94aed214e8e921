/*
 * Fetches a league's franchises and their owners, and spreads the owners over the account module's
 * cache entries. The owner read runs in two steps: the list comes from the cache or the server,
 * then ReadThenFanOut matches it with the caller's pairs and writes two entries for each match.
 */
#include "game/leagues/data/LeagueMemberDataSources.h"

#include <string>

#include "framework/core/api/ApiClient.h"
#include "game/leagues/data/LeagueCacheKeys.h"
#include "startup/account/data/AccountApiDataSources.h"
#include "startup/account/data/AccountCacheKeys.h"

namespace VNT::Leagues {

namespace {

using Orvex::Core::ICache;

// Each pair looks its user up by id from the start of the list. With pairs (7001, 5) and (7002, 6)
// and a list holding only user 6, the first pair writes nothing and the second stores user 6 under
// its own id and as owner of 7002.
void FanOut(ICache& cache, const Account::UserList& users, const FranchiseUserPairs& pairs) {
  if (!users) return;
  for (const auto& [franchiseId, userId] : pairs) {
    Account::UserPtr user;
    for (const auto& candidate : *users)
      if (candidate && candidate->id == userId) {
        user = candidate;
        break;
      }
    if (!user) continue;
    cache.AddOrUpdate(Account::AccountCacheKeys::User(user->id), user, LeagueCacheKeys::kLifetime);
    cache.AddOrUpdate(Account::AccountCacheKeys::FranchiseOwner(franchiseId), user, LeagueCacheKeys::kLifetime);
  }
}

Engine::Task<Account::UserList> ReadThenFanOut(std::shared_ptr<ICache> cache, Engine::Task<Account::UserList> read,
                                               FranchiseUserPairs pairs) {
  Account::UserList users = co_await read;
  FanOut(*cache, users, pairs);
  co_return users;
}

}  // namespace

Engine::Task<Account::FranchiseList> FranchiseDataSource::GetAllInLeagueAsync(std::int64_t leagueId) {
  return _apiClient->GetAsync<Account::FranchiseList>("api/v1/leagues/" + std::to_string(leagueId) + "/franchises");
}

Engine::Task<Account::FranchiseList> FranchiseCachedDataSource::GetAllInLeagueAsync(std::int64_t leagueId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<Account::FranchiseList>(LeagueCacheKeys::OfLeague(leagueId, "Franchise"),
                                                        [inner, leagueId] { return inner->GetAllInLeagueAsync(leagueId); },
                                                        LeagueCacheKeys::kLifetime);
}

Engine::Task<Account::UserList> UserDataSource::GetAllInLeagueAsync(std::int64_t, FranchiseUserPairs input) {
  std::vector<std::int64_t> ids;
  ids.reserve(input.size());
  for (const auto& pair : input) ids.push_back(pair.second);
  return _apiClient->GetAsync<Account::UserList>(Account::IdFilterPath("api/v1/users/filter", ids));
}

Engine::Task<Account::UserList> UserCachedDataSource::GetAllInLeagueAsync(std::int64_t leagueId, FranchiseUserPairs input) {
  auto inner = _innerComponent;
  // The key holds the league id but not the pairs: a hit gives the list fetched for earlier pairs,
  // while the fan-out below uses the current ones.
  auto read = GetOrAddFromCacheAsync<Account::UserList>(
      LeagueCacheKeys::OfLeague(leagueId, "User"), [inner, leagueId, input] { return inner->GetAllInLeagueAsync(leagueId, input); },
      LeagueCacheKeys::kLifetime);
  // `input` can be moved here because the lambda above took its own copy; a capture by reference
  // would see the vector after the move.
  return ReadThenFanOut(_cache, std::move(read), std::move(input));
}

}  // namespace VNT::Leagues
