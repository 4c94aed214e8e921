/*
 * Fetches content cards and owned cards from the server and keeps the results in a cache. A read
 * goes to the cached source, which looks under a string key and passes a loader that asks the
 * inner API source. A write goes to the server first, and the cached lists are touched after its
 * answer has come back. Owned cards are cached under separate keys for the user, a franchise and a
 * match, so a write has to deal with the affected lists one by one.
 */
#include "game/players/data/PlayerDataSources.h"

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"

namespace VNT::Players {

namespace {

// Skips null entries and gives null when the id is not there, which Substitute relies on to detect
// a missing card.
UserPlayerPtr FirstWithId(const UserPlayerList& list, std::int64_t id) {
  for (const auto& card : list)
    if (card && card->id == id) return card;
  return nullptr;
}

}  // namespace

// ---- content cards ---------------------------------------------------------------------------------

Engine::Task<PlayerContentList> PlayerDataSource::GetAllAsync() { return ExecuteAsync<PlayerContentList>("api/v2/content/players"); }

Engine::Task<PlayerContentList> PlayerCachedDataSource::GetAllAsync() {
  // The loader captures a copy of the inner source instead of `this`, so it does not reach back
  // into the cached source when it runs.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<PlayerContentList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kPlayersCacheLifetime);
}

// ---- owned cards: the server -----------------------------------------------------------------------

Engine::Task<SharedUserPlayerList> UserPlayerDataSource::GetAllAsync() {
  return _apiClient->GetAsync<SharedUserPlayerList>("api/v3/user/players", true);
}

Engine::Task<SharedUserPlayerList> UserPlayerDataSource::GetAllAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<SharedUserPlayerList>("api/v3/franchises/" + std::to_string(franchiseId) + "/players");
}

Engine::Task<SharedUserPlayerList> UserPlayerDataSource::GetAllInMatchAsync(std::int64_t matchId) {
  return _apiClient->GetAsync<SharedUserPlayerList>("api/v3/matches/" + std::to_string(matchId) + "/players");
}

namespace {
// Reduces the server's answer to a yes or no: any JSON other than null counts as success, and its
// contents are dropped. The two cards stay null at this level; the cached source fills them in.
Engine::Task<SubstituteResult> SubstituteAnswer(Engine::Task<nlohmann::ordered_json> request) {
  nlohmann::ordered_json answer = co_await request;
  co_return SubstituteResult{nullptr, nullptr, !answer.is_null()};
}
}  // namespace

Engine::Task<SubstituteResult> UserPlayerDataSource::SubstituteAsync(std::int64_t franchiseId, std::int64_t playerAId,
                                                                     std::int64_t playerBId) {
  // The server's keys begin with capitals here, unlike the location body's.
  nlohmann::ordered_json body = {{"PlayerAId", playerAId}, {"PlayerBId", playerBId}};
  return SubstituteAnswer(
      _apiClient->PostAsync<nlohmann::ordered_json>("api/v2/franchises/" + std::to_string(franchiseId) + "/players/substitute", &body));
}

// The franchise parameter is unnamed because the request has no use for it; it is in the signature
// for the cached source, which needs it for its key.
Engine::Task<SharedUserPlayerList> UserPlayerDataSource::SetLocationAsync(std::int64_t, PlayerLocationList players) {
  nlohmann::ordered_json body = nlohmann::ordered_json::array();
  // One object per card, in the caller's order, with the location sent as its number.
  for (const auto& [playerId, location] : players)
    body.push_back({{"playerId", playerId}, {"location", static_cast<std::int32_t>(location)}});
  // The server's path, leading "/" and all; the franchise is not sent.
  return _apiClient->PutAsync<SharedUserPlayerList>("/api/v3/user/players/location", &body);
}

// ---- owned cards: the cache ------------------------------------------------------------------------

std::string UserPlayerCachedDataSource::GetCacheKeyByFranchise(std::int64_t franchiseId) {
  // Franchise 7 gives "Franchise/7/UserPlayer". Reads and writes must build the key through this
  // method, or a write would miss the list that a read stored.
  return "Franchise/" + std::to_string(franchiseId) + "/UserPlayer";
}
std::string UserPlayerCachedDataSource::GetCacheKeyByMatch(std::int64_t matchId) {
  return "BaseMatch/" + std::to_string(matchId) + "/UserPlayer";
}
// Used here just to drop the entry after a substitution; this source does not fill it.
std::string UserPlayerCachedDataSource::GetLineupCacheKey(std::int64_t franchiseId) {
  return "Franchise/" + std::to_string(franchiseId) + "/Lineup";
}

Engine::Task<SharedUserPlayerList> UserPlayerCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SharedUserPlayerList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kPlayersCacheLifetime);
}

Engine::Task<SharedUserPlayerList> UserPlayerCachedDataSource::GetAllAsync(std::int64_t franchiseId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SharedUserPlayerList>(
      GetCacheKeyByFranchise(franchiseId), [inner, franchiseId] { return inner->GetAllAsync(franchiseId); }, kPlayersCacheLifetime);
}

Engine::Task<SharedUserPlayerList> UserPlayerCachedDataSource::GetAllInMatchAsync(std::int64_t matchId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SharedUserPlayerList>(
      GetCacheKeyByMatch(matchId), [inner, matchId] { return inner->GetAllInMatchAsync(matchId); }, kPlayersCacheLifetime);
}

Engine::Task<SubstituteResult> UserPlayerCachedDataSource::SubstituteAsync(std::int64_t franchiseId, std::int64_t playerAId,
                                                                           std::int64_t playerBId) {
  // Hands the work to a static coroutine that owns a reference to this source, which keeps it
  // alive while the request is pending. It requires that the source is already held by a
  // shared_ptr.
  return Substitute(shared_from_this(), franchiseId, playerAId, playerBId);
}

Engine::Task<SubstituteResult> UserPlayerCachedDataSource::Substitute(std::shared_ptr<UserPlayerCachedDataSource> self,
                                                                      std::int64_t franchiseId, std::int64_t playerAId,
                                                                      std::int64_t playerBId) {
  SubstituteResult answer = co_await self->_innerComponent->SubstituteAsync(franchiseId, playerAId, playerBId);
  // A refused substitution returns with null cards and leaves the cache as it was.
  if (!std::get<2>(answer)) co_return answer;
  SharedUserPlayerList all = co_await self->GetAllAsync();
  // A new list, but with the same card objects as the one read. An absent list becomes an empty
  // one and so ends in the exception below instead of a null dereference.
  auto list = std::make_shared<UserPlayerList>(all ? *all : UserPlayerList{});
  UserPlayerPtr a = FirstWithId(*list, playerAId), b = FirstWithId(*list, playerBId);
  if (!a || !b) {
    // Mended: the server has swapped the two already, so every list that holds them is stale; drop
    // them so the next read asks the server, rather than fail and keep them.
    self->RemoveFromCache(GetCacheKey());
    self->RemoveFromCache(GetCacheKeyByFranchise(franchiseId));
    self->RemoveFromCache(GetLineupCacheKey(franchiseId));
    // Names card B if A was found, otherwise A, so when both are missing the message mentions A
    // alone.
    throw Engine::InvalidOperationException("Substitution of player " + std::to_string(a ? playerBId : playerAId) +
                                            ", which is not among the owned players.");
  }
  std::swap(a->location, b->location);
  self->UpdateInCache(GetCacheKey(), list);
  // The franchise's entry holds roster cards alone, so it is rebuilt from the full list after the
  // swap. If A was in the roster and B unassigned, A now drops out and B comes in.
  auto roster = std::make_shared<UserPlayerList>();
  for (const auto& card : *list)
    if (card && card->location == UserPlayer::Location::Roster) roster->push_back(card);
  self->UpdateInCache(GetCacheKeyByFranchise(franchiseId), roster);
  // The line-up cannot be derived from these lists here, so its entry is removed rather than
  // updated.
  self->RemoveFromCache(GetLineupCacheKey(franchiseId));
  co_return SubstituteResult{a, b, true};
}

Engine::Task<SharedUserPlayerList> UserPlayerCachedDataSource::SetLocationAsync(std::int64_t franchiseId, PlayerLocationList players) {
  return SetLocation(shared_from_this(), franchiseId, std::move(players));
}

// Takes the list by value, since a reference to the caller's could dangle once the coroutine
// suspends.
Engine::Task<SharedUserPlayerList> UserPlayerCachedDataSource::SetLocation(std::shared_ptr<UserPlayerCachedDataSource> self,
                                                                           std::int64_t franchiseId, PlayerLocationList players) {
  SharedUserPlayerList answer = co_await self->_innerComponent->SetLocationAsync(franchiseId, std::move(players));
  // Without an answer there is nothing to write, so both cached lists stay as they are and the
  // caller receives the null.
  if (!answer) co_return answer;
  // The answer's cards go into the user's list and the franchise's list alike, as either may be
  // read next.
  self->UpdateCollectionInCache<UserPlayerPtr>(GetCacheKey(), *answer);
  self->UpdateCollectionInCache<UserPlayerPtr>(GetCacheKeyByFranchise(franchiseId), *answer);
  co_return answer;
}

}  // namespace VNT::Players
