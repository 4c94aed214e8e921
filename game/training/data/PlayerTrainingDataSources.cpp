/*
 * Reads and changes training sessions and timers on the server and keeps the cached lists in step
 * with the answers. The API sources turn each call into one request; the cached sources wrap them,
 * answer reads from the cache when they can and pass writes through. A write goes to the server
 * first, and its answer is then patched into the session, timer and player lists, so screens need
 * no full reload. The session source therefore also writes lists that other sources read, and
 * their keys must stay the same on both sides.
 */
#include "game/training/data/PlayerTrainingDataSources.h"

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "game/players/data/PlayerDataSources.h"

namespace VNT::Training {

namespace {

// The rest must bring its own leading slash: 42 and "/timers" give "api/v1/franchises/42/timers".
std::string FranchisePath(std::int64_t franchiseId, const char* rest) {
  return "api/v1/franchises/" + std::to_string(franchiseId) + rest;
}

}  // namespace

// ---- the server -----------------------------------------------------------------------------------

Engine::Task<SharedPlayerTrainingSessionList> PlayerTrainingSessionDataSource::GetAllAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<SharedPlayerTrainingSessionList>(FranchisePath(franchiseId, "/playertrainings"), false);
}

Engine::Task<StartPlayerTrainingResultPtr> PlayerTrainingSessionDataSource::StartPlayerTrainingAsync(std::int64_t franchiseId,
                                                                                                     std::int64_t playerId,
                                                                                                     std::int64_t playerTrainingBaseId,
                                                                                                     std::int32_t slot) {
  nlohmann::ordered_json body = {{"playerId", playerId}, {"playerTrainingBaseId", playerTrainingBaseId}, {"slot", slot}};
  // The server's start path is singular, unlike its other training paths.
  return _apiClient->PostAsync<StartPlayerTrainingResultPtr>(FranchisePath(franchiseId, "/playertraining"), &body);
}

Engine::Task<SharedPlayerTrainingResultList> PlayerTrainingSessionDataSource::ClaimPlayerTrainingAsync(
    std::int64_t franchiseId, std::vector<std::int64_t> playerTrainingIds) {
  // Ids 7 and 9 are sent as {"playerTrainingIds":[7,9]}. Their order matters, since the cached
  // source pairs results with ids by position.
  nlohmann::ordered_json body = {{"playerTrainingIds", playerTrainingIds}};
  return _apiClient->PutAsync<SharedPlayerTrainingResultList>(FranchisePath(franchiseId, "/playertrainings/claim"), &body);
}

Engine::Task<SharedTimerList> TimerDataSource::GetAllAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<SharedTimerList>(FranchisePath(franchiseId, "/timers"), false);
}

// ---- the cache ------------------------------------------------------------------------------------

Engine::Task<SharedPlayerTrainingSessionList> PlayerTrainingSessionCachedDataSource::GetAllAsync(std::int64_t franchiseId) {
  // The loader captures its own copy of the inner source instead of this, so it does not reach
  // back into the cached source when it runs.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SharedPlayerTrainingSessionList>(
      GetCacheKey(), [inner, franchiseId] { return inner->GetAllAsync(franchiseId); }, kTrainingCacheLifetime);
}

Engine::Task<StartPlayerTrainingResultPtr> PlayerTrainingSessionCachedDataSource::StartPlayerTrainingAsync(
    std::int64_t franchiseId, std::int64_t playerId, std::int64_t playerTrainingBaseId, std::int32_t slot) {
  // shared_from_this needs an object already owned by a shared_ptr, which is how the registrator
  // creates it. The static coroutine holds that pointer, so the source outlives the request even
  // if its other owners let go.
  return Start(shared_from_this(), franchiseId, playerId, playerTrainingBaseId, slot);
}

Engine::Task<StartPlayerTrainingResultPtr> PlayerTrainingSessionCachedDataSource::Start(
    std::shared_ptr<PlayerTrainingSessionCachedDataSource> self, std::int64_t franchiseId, std::int64_t playerId,
    std::int64_t playerTrainingBaseId, std::int32_t slot) {
  // The cache is touched after the server has answered; if the request throws, both lists stay as
  // they were.
  StartPlayerTrainingResultPtr answer =
      co_await self->_innerComponent->StartPlayerTrainingAsync(franchiseId, playerId, playerTrainingBaseId, slot);
  if (!answer) co_return answer;
  // Session and timer are checked separately, so an answer carrying just one of them still updates
  // that list. Matching is by id.
  if (answer->playerTraining)
    self->AddOrUpdateCollectionInCache<PlayerTrainingSessionPtr>(GetCacheKey(), answer->playerTraining, kTrainingCacheLifetime);
  // This is the list TimerCachedDataSource serves, so the new timer shows up there without another
  // server read.
  if (answer->timer) self->AddOrUpdateCollectionInCache<TimerPtr>(GetTimerCacheKey(), answer->timer, kTrainingCacheLifetime);
  co_return answer;
}

Engine::Task<SharedPlayerTrainingResultList> PlayerTrainingSessionCachedDataSource::ClaimPlayerTrainingAsync(
    std::int64_t franchiseId, std::vector<std::int64_t> playerTrainingIds) {
  return Claim(shared_from_this(), franchiseId, std::move(playerTrainingIds));
}

Engine::Task<SharedPlayerTrainingResultList> PlayerTrainingSessionCachedDataSource::Claim(
    std::shared_ptr<PlayerTrainingSessionCachedDataSource> self, std::int64_t franchiseId, std::vector<std::int64_t> playerTrainingIds) {
  // The ids are passed on as a copy, because the loop below still needs them to match the results.
  SharedPlayerTrainingResultList answer = co_await self->_innerComponent->ClaimPlayerTrainingAsync(franchiseId, playerTrainingIds);
  if (!answer) co_return answer;
  const std::string franchisePlayersKey = Players::UserPlayerCachedDataSource::GetCacheKeyByFranchise(franchiseId);
  // Results drive the loop. With three ids and two results, the third session and its timer stay
  // cached; a result beyond the last id skips the removals but still refreshes its player.
  for (std::size_t i = 0; i < answer->size(); ++i) {
    const PlayerTrainingResultPtr& result = (*answer)[i];
    if (i < playerTrainingIds.size()) {
      const std::int64_t id = playerTrainingIds[i];
      // Read again on each pass, since the pass before may have removed an entry. This normally
      // comes from the cache, but can go to the server when the list is no longer held.
      SharedPlayerTrainingSessionList sessions = co_await self->GetAllAsync(franchiseId);
      PlayerTrainingSessionPtr session;
      if (sessions)
        for (const auto& candidate : *sessions)
          if (candidate && candidate->id == id) {
            session = candidate;
            break;
          }
      if (session) {
        self->RemoveFromCollectionInCache<PlayerTrainingSessionPtr>(GetCacheKey(), session);
      } else {
        // Mended: the server has claimed it already; failing here would leave the later players with
        // their old focus and no claim announced. Skip this removal and go on.
        Engine::Console::LogWarning("Training claim: session " + std::to_string(id) + " is not among the cached sessions.");
      }
      // Read straight from the cache, with no server fallback: if no timers are held there is
      // nothing to remove, and the next read loads a fresh list.
      SharedTimerList timers = self->_cache->Get<SharedTimerList>(GetTimerCacheKey());
      if (timers) {
        for (const auto& timer : *timers)
          if (timer && timer->foreignId == id) {
            // Handing over a new pointer and leaving the loop at once means the walk does not go
            // on over a list that the removal may have changed.
            self->RemoveFromCollectionInCache<TimerPtr>(GetTimerCacheKey(), TimerPtr(timer));
            break;
          }
      }
    }
    // The player may sit in two separately stored lists, so both are updated; otherwise readers of
    // one would still see the focus from before the claim.
    if (result && result->player) {
      self->UpdateCollectionInCache<Players::UserPlayerPtr>(Players::UserPlayerCachedDataSource::GetCacheKey(), result->player);
      self->UpdateCollectionInCache<Players::UserPlayerPtr>(franchisePlayersKey, result->player);
    }
  }
  co_return answer;
}

Engine::Task<SharedTimerList> TimerCachedDataSource::GetAllAsync(std::int64_t franchiseId) {
  // Same pattern as the session list. The key has to equal the session source's
  // GetTimerCacheKey(), or started and claimed timers would be patched into a list nobody reads
  // here.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SharedTimerList>(
      GetCacheKey(), [inner, franchiseId] { return inner->GetAllAsync(franchiseId); }, kTrainingCacheLifetime);
}

}  // namespace VNT::Training
