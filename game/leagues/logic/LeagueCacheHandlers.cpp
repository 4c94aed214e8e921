/*
 * Patches cached league lists after a franchise or user has changed. Both handlers find the league
 * through the cached franchise-to-league entry, then share one routine that swaps the record in
 * the list and stores it. All work finishes before the returned task, which is already complete.
 */
#include "game/leagues/logic/LeagueCacheHandlers.h"

#include <vector>

#include "game/leagues/data/League.h"
#include "game/leagues/data/LeagueCacheKeys.h"
#include "startup/account/data/AccountCacheKeys.h"

namespace VNT::Leagues {

namespace {

// The first equal record replaced, else the record appended; the list stored anew for 365 days.
template <class TItem>
void ReplaceOrAppend(Orvex::Core::ICache& cache, const std::string& key, const std::shared_ptr<TItem>& item) {
  auto list = cache.Get<Account::RecordList<TItem>>(key);
  if (!list) list = std::make_shared<std::vector<std::shared_ptr<TItem>>>();
  bool replaced = false;
  for (auto& element : *list)
    if (element && *element == *item) {
      // Swaps the pointer and leaves the old record unchanged, so code still holding it keeps the
      // old values.
      element = item;
      replaced = true;
      break;
    }
  if (!replaced) list->push_back(item);
  cache.AddOrUpdate(key, list, LeagueCacheKeys::kLifetime);
}

}  // namespace

Engine::Task<void> UpdateFranchiseInLeagueHandler::HandleAsync(Account::FranchisePtr franchise) {
  // Mended: an action run that answered none hands its handlers none; there is nothing to write.
  if (!franchise) return Engine::CompletedTask();
  // The franchise's league id comes from this entry alone: with league 3 cached for franchise 7,
  // the list of league 3 is updated.
  const auto league = _cache->Get<LeaguePtr>(LeagueCacheKeys::FranchiseLeague(franchise->id));
  if (!league) return Engine::CompletedTask();
  ReplaceOrAppend(*_cache, LeagueCacheKeys::OfLeague(league->id, "Franchise"), franchise);
  return Engine::CompletedTask();
}

Engine::Task<void> UpdateUserInLeagueHandler::HandleAsync(Account::UserPtr user) {
  if (!user) return Engine::CompletedTask();
  // A user has no direct league entry, so the path goes from user to franchise to league. Only the
  // front franchise counts; leagues of the others stay untouched.
  const auto franchises = _cache->Get<Account::FranchiseList>(Account::AccountCacheKeys::UserFranchises(user->id));
  if (!franchises || franchises->empty() || !franchises->front()) return Engine::CompletedTask();
  const auto league = _cache->Get<LeaguePtr>(LeagueCacheKeys::FranchiseLeague(franchises->front()->id));
  if (!league) return Engine::CompletedTask();
  ReplaceOrAppend(*_cache, LeagueCacheKeys::OfLeague(league->id, "User"), user);
  return Engine::CompletedTask();
}

}  // namespace VNT::Leagues
