/*
 * Carries the playbook's reads and writes between callers, the shared cache and the server. A read
 * goes to a cached source, which looks under its key and calls the wrapped API source through a
 * lambda if it has to. A write goes to the server first, and the cache is changed only from a
 * non-null answer, never from the object the caller sent. Cached writes run as static coroutines
 * that hold a shared_ptr to their source. A position update goes one step further and brings the
 * cached player cards into line with the new line-up.
 */
#include "game/playbook/data/PlaybookDataSources.h"

#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "game/players/data/PlayerDataSources.h"

namespace VNT::Playbook {

namespace {

// Key("Franchise", 7, "Lineup") gives "Franchise/7/Lineup". The leading scope keeps franchise 7
// and match 7 from sharing an entry.
std::string Key(const char* scope, std::int64_t id, const char* kind) { return std::string(scope) + "/" + std::to_string(id) + "/" + kind; }
// Ends without a slash, so callers add one before the next segment: franchise 7 gives
// "api/v1/franchises/7".
std::string Franchise(std::int64_t franchiseId) { return "api/v1/franchises/" + std::to_string(franchiseId); }

}  // namespace

// ---- the server --------------------------------------------------------------------------------

namespace internal {

template <class T, class TInterface>
Engine::Task<TacticsList<T>> TacticsApiDataSource<T, TInterface>::GetAllByFranchiseAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<TacticsList<T>>(Franchise(franchiseId) + "/" + _segment);
}

template <class T, class TInterface>
Engine::Task<TacticsList<T>> TacticsApiDataSource<T, TInterface>::GetAllByMatchAsync(std::int64_t matchId) {
  return _apiClient->GetAsync<TacticsList<T>>("api/v1/matches/" + std::to_string(matchId) + "/" + _segment);
}

template <class T, class TInterface>
Engine::Task<std::shared_ptr<T>> TacticsApiDataSource<T, TInterface>::CreateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) {
  // A null preset is not refused: a default-constructed json value is null, so the request body is
  // JSON null. `body` is a local of a plain function, not of a coroutine, so the client has to be
  // done with the pointer by the time PostAsync returns its task.
  const nlohmann::ordered_json body = tactics ? ToJson(*tactics) : nlohmann::ordered_json();
  return _apiClient->PostAsync<std::shared_ptr<T>>(Franchise(franchiseId) + "/" + _segment, &body);
}

template <class T, class TInterface>
Engine::Task<std::shared_ptr<T>> TacticsApiDataSource<T, TInterface>::UpdateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) {
  const nlohmann::ordered_json body = tactics ? ToJson(*tactics) : nlohmann::ordered_json();
  // The preset's own id ends the path: preset 12 of franchise 7 goes to
  // api/v1/franchises/7/offensetactics/12 on the offense side. A null preset gives id 0 and a null
  // body.
  const std::int64_t id = tactics ? tactics->id : 0;
  return _apiClient->PutAsync<std::shared_ptr<T>>(Franchise(franchiseId) + "/" + _segment + "/" + std::to_string(id), &body);
}

// The template's members are defined in this source file, so other translation units can link only
// against the instantiations listed here. Another side would need its own line.
template class TacticsApiDataSource<OffenseTactics, IOffenseTacticsDataSource>;
template class TacticsApiDataSource<DefenseTactics, IDefenseTacticsDataSource>;

}  // namespace internal

Engine::Task<ActiveTacticsPtr> ActiveTacticsDataSource::GetAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<ActiveTacticsPtr>(Franchise(franchiseId) + "/activetactics");
}

// Both preset ids go out on each call, so a caller who changes one side must pass the current id
// of the other. All four parameters are std::int64_t, so swapped arguments compile without
// complaint; the pair's id comes first, then the franchise's.
Engine::Task<ActiveTacticsPtr> ActiveTacticsDataSource::UpdateAsync(std::int64_t id, std::int64_t franchiseId,
                                                                    std::int64_t offensiveTacticsId, std::int64_t defensiveTacticsId) {
  nlohmann::ordered_json body;
  body["offenseTacticsId"] = offensiveTacticsId;
  body["defenseTacticsId"] = defensiveTacticsId;
  return _apiClient->PutAsync<ActiveTacticsPtr>(Franchise(franchiseId) + "/activetactics/" + std::to_string(id), &body);
}

// Goes through the versioned base's ExecuteAsync instead of calling the client directly; that is
// how the content version gets into the request.
Engine::Task<FormationsPtr> FormationsDataSource::GetAllAsync() { return ExecuteAsync<FormationsPtr>("api/v1/formations"); }

Engine::Task<LineupPtr> LineupDataSource::GetAsync(std::int64_t franchiseId) {
  return _apiClient->GetAsync<LineupPtr>(Franchise(franchiseId) + "/lineup");
}

Engine::Task<LineupList> LineupDataSource::GetAllInMatchAsync(std::int64_t matchId) {
  return _apiClient->GetAsync<LineupList>("api/v1/matches/" + std::to_string(matchId) + "/lineups");
}

Engine::Task<LineupPtr> LineupDataSource::UpdateAsync(std::int64_t franchiseId, LineupPtr lineup) {
  const nlohmann::ordered_json body = lineup ? ToJson(*lineup) : nlohmann::ordered_json();
  return _apiClient->PutAsync<LineupPtr>(Franchise(franchiseId) + "/lineup", &body);
}

// Sends one position's chart, while the answer is read as a whole line-up. The position travels as
// its enum number, so renumbering `Position` would change what the server receives. The ids keep
// the order of the vector, and an empty vector is sent as an empty array.
Engine::Task<LineupPtr> LineupDataSource::UpdatePositionAsync(std::int64_t franchiseId, Position position,
                                                              std::vector<std::int64_t> playerIds) {
  nlohmann::ordered_json body;
  body["position"] = static_cast<std::int32_t>(position);
  body["playerIds"] = playerIds;
  return _apiClient->PutAsync<LineupPtr>(Franchise(franchiseId) + "/lineup/position", &body);
}

// ---- the cache: presets ------------------------------------------------------------------------

namespace internal {

// `_side` keeps the two sides apart: franchise 7 has "Franchise/7/OffenseTactics" and
// "Franchise/7/DefenseTactics" as separate entries.
template <class T, class TInterface>
std::string TacticsCachedDataSource<T, TInterface>::GetCacheKeyByFranchise(std::int64_t franchiseId) const {
  return Key("Franchise", franchiseId, _side);
}
template <class T, class TInterface>
std::string TacticsCachedDataSource<T, TInterface>::GetCacheKeyByMatch(std::int64_t matchId) const {
  return Key("BaseMatch", matchId, _side);
}

template <class T, class TInterface>
Engine::Task<TacticsList<T>> TacticsCachedDataSource<T, TInterface>::GetAllByFranchiseAsync(std::int64_t franchiseId) {
  // The lambda captures this copy instead of `this`, so it does not depend on the cached source
  // still being there when it runs. `this->template` below is needed because the base class
  // depends on a template parameter.
  auto inner = this->_innerComponent;
  return this->template GetOrAddFromCacheAsync<TacticsList<T>>(
      GetCacheKeyByFranchise(franchiseId), [inner, franchiseId] { return inner->GetAllByFranchiseAsync(franchiseId); },
      kPlaybookCacheLifetime);
}

template <class T, class TInterface>
Engine::Task<TacticsList<T>> TacticsCachedDataSource<T, TInterface>::GetAllByMatchAsync(std::int64_t matchId) {
  auto inner = this->_innerComponent;
  return this->template GetOrAddFromCacheAsync<TacticsList<T>>(
      GetCacheKeyByMatch(matchId), [inner, matchId] { return inner->GetAllByMatchAsync(matchId); }, kPlaybookCacheLifetime);
}

// A plain function that starts the static coroutine. Passing shared_from_this() puts an owning
// pointer into the coroutine frame, so the source outlives the wait for the server; a member
// coroutine would hold only a raw `this`.
template <class T, class TInterface>
Engine::Task<std::shared_ptr<T>> TacticsCachedDataSource<T, TInterface>::CreateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) {
  return Create(this->shared_from_this(), franchiseId, std::move(tactics));
}

template <class T, class TInterface>
Engine::Task<std::shared_ptr<T>> TacticsCachedDataSource<T, TInterface>::Create(std::shared_ptr<TacticsCachedDataSource> self,
                                                                                std::int64_t franchiseId, std::shared_ptr<T> tactics) {
  // The request comes before any cache change, so if it throws, the cached list stays as it was.
  std::shared_ptr<T> created = co_await self->_innerComponent->CreateAsync(franchiseId, std::move(tactics));
  if (!created) co_return created;
  // What is stored is the server's answer, not the preset the caller passed in. Only the
  // franchise's list is touched; a match's list that is already cached stays as it was.
  self->template AddOrUpdateCollectionInCache<std::shared_ptr<T>>(self->GetCacheKeyByFranchise(franchiseId), created,
                                                                  kPlaybookCacheLifetime);
  co_return created;
}

template <class T, class TInterface>
Engine::Task<std::shared_ptr<T>> TacticsCachedDataSource<T, TInterface>::UpdateAsync(std::int64_t franchiseId, std::shared_ptr<T> tactics) {
  return Update(this->shared_from_this(), franchiseId, std::move(tactics));
}

// Works like Create up to the answer, then uses the cache call that only updates. No lifetime is
// passed, because no entry is created here.
template <class T, class TInterface>
Engine::Task<std::shared_ptr<T>> TacticsCachedDataSource<T, TInterface>::Update(std::shared_ptr<TacticsCachedDataSource> self,
                                                                                std::int64_t franchiseId, std::shared_ptr<T> tactics) {
  std::shared_ptr<T> updated = co_await self->_innerComponent->UpdateAsync(franchiseId, std::move(tactics));
  if (!updated) co_return updated;
  // The slot gets the new object: an earlier holder of the old one keeps its values.
  self->template UpdateCollectionInCache<std::shared_ptr<T>>(self->GetCacheKeyByFranchise(franchiseId), updated);
  co_return updated;
}

template class TacticsCachedDataSource<OffenseTactics, IOffenseTacticsDataSource>;
template class TacticsCachedDataSource<DefenseTactics, IDefenseTacticsDataSource>;

}  // namespace internal

// ---- the cache: the active pair and the formations ---------------------------------------------

std::string ActiveTacticsCachedDataSource::GetCacheKey(std::int64_t franchiseId) { return Key("Franchise", franchiseId, "ActiveTactics"); }

Engine::Task<ActiveTacticsPtr> ActiveTacticsCachedDataSource::GetAsync(std::int64_t franchiseId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<ActiveTacticsPtr>(
      GetCacheKey(franchiseId), [inner, franchiseId] { return inner->GetAsync(franchiseId); }, kPlaybookCacheLifetime);
}

Engine::Task<ActiveTacticsPtr> ActiveTacticsCachedDataSource::UpdateAsync(std::int64_t id, std::int64_t franchiseId,
                                                                          std::int64_t offensiveTacticsId,
                                                                          std::int64_t defensiveTacticsId) {
  return Update(shared_from_this(), id, franchiseId, offensiveTacticsId, defensiveTacticsId);
}

Engine::Task<ActiveTacticsPtr> ActiveTacticsCachedDataSource::Update(std::shared_ptr<ActiveTacticsCachedDataSource> self, std::int64_t id,
                                                                     std::int64_t franchiseId, std::int64_t offensiveTacticsId,
                                                                     std::int64_t defensiveTacticsId) {
  ActiveTacticsPtr answer = co_await self->_innerComponent->UpdateAsync(id, franchiseId, offensiveTacticsId, defensiveTacticsId);
  // The key is built from the franchise id, not from the pair's `id`, because GetAsync looks the
  // pair up by franchise. Using `id` here would leave readers with the old pair.
  if (answer) self->UpdateInCache(GetCacheKey(franchiseId), answer);
  co_return answer;
}

// One entry serves all franchises, as formations are not tied to one. Its lifetime is much shorter
// than that of the other entries here, so new formation content is picked up without a write from
// this side.
Engine::Task<FormationsPtr> FormationsCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<FormationsPtr>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kFormationsCacheLifetime);
}

// ---- the cache: the line-up --------------------------------------------------------------------

std::string LineupCachedDataSource::GetCacheKey(std::int64_t franchiseId) { return Key("Franchise", franchiseId, "Lineup"); }
// A separate entry from the franchise's line-up. The updates below write only the franchise key,
// so a match's cached line-ups do not follow them.
std::string LineupCachedDataSource::GetCacheKeyByMatch(std::int64_t matchId) { return Key("BaseMatch", matchId, "Lineup"); }

Engine::Task<LineupPtr> LineupCachedDataSource::GetAsync(std::int64_t franchiseId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<LineupPtr>(
      GetCacheKey(franchiseId), [inner, franchiseId] { return inner->GetAsync(franchiseId); }, kPlaybookCacheLifetime);
}

Engine::Task<LineupList> LineupCachedDataSource::GetAllInMatchAsync(std::int64_t matchId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<LineupList>(
      GetCacheKeyByMatch(matchId), [inner, matchId] { return inner->GetAllInMatchAsync(matchId); }, kPlaybookCacheLifetime);
}

Engine::Task<LineupPtr> LineupCachedDataSource::UpdateAsync(std::int64_t franchiseId, LineupPtr lineup) {
  return Update(shared_from_this(), franchiseId, std::move(lineup));
}

// Replaces the cached line-up but does not call FollowLineup, so the cached cards keep their
// locations. Only UpdatePosition moves them.
Engine::Task<LineupPtr> LineupCachedDataSource::Update(std::shared_ptr<LineupCachedDataSource> self, std::int64_t franchiseId,
                                                       LineupPtr lineup) {
  LineupPtr answer = co_await self->_innerComponent->UpdateAsync(franchiseId, std::move(lineup));
  if (answer) self->UpdateInCache(GetCacheKey(franchiseId), answer);
  co_return answer;
}

Engine::Task<LineupPtr> LineupCachedDataSource::UpdatePositionAsync(std::int64_t franchiseId, Position position,
                                                                    std::vector<std::int64_t> playerIds) {
  return UpdatePosition(shared_from_this(), franchiseId, position, std::move(playerIds));
}

Engine::Task<LineupPtr> LineupCachedDataSource::UpdatePosition(std::shared_ptr<LineupCachedDataSource> self, std::int64_t franchiseId,
                                                               Position position, std::vector<std::int64_t> playerIds) {
  LineupPtr answer = co_await self->_innerComponent->UpdatePositionAsync(franchiseId, position, std::move(playerIds));
  if (!answer) co_return answer;
  // No co_await stands between this line and the next, so on the main thread no other task can see
  // the new line-up with the cards still in their old places.
  self->UpdateInCache(GetCacheKey(franchiseId), answer);
  self->FollowLineup(franchiseId, *answer);
  co_return answer;
}

// Decides each card's place from the whole answer, not just from the position that was changed.
// With charts listing 11 and 12, card 11 in Collection goes to Roster, card 12 in Roster stays,
// and card 13 in Roster goes to Collection.
void LineupCachedDataSource::FollowLineup(std::int64_t franchiseId, const Lineup& lineup) {
  using Players::UserPlayer;
  using Players::UserPlayerPtr;
  // Both keys come from the players' own cached source, so this code and that source address the
  // same entries. Spelling them out here would break silently if the format changed there.
  const std::string allKey = Players::UserPlayerCachedDataSource::GetCacheKey();
  const std::string franchiseKey = Players::UserPlayerCachedDataSource::GetCacheKeyByFranchise(franchiseId);
  auto cached = _cache->Get<Players::SharedUserPlayerList>(allKey);
  if (!cached) {
    // Mended: the server has taken the new depth charts, but without the user's cards there is
    // nothing to move; the franchise's list would be stale, so it goes and is asked for again.
    Engine::Console::LogWarning("Line-up of franchise " + std::to_string(franchiseId) +
                                " changed without the owned players cached: their locations were not moved.");
    RemoveFromCache(franchiseKey);
    return;
  }
  // A copy of the list, but its elements still point to the cached cards. The location changes
  // below therefore reach the stored cards, while the loop and the later cache calls work on a
  // list that does not change under them.
  const Players::UserPlayerList players = *cached;
  // The union over all positions: a card taken off one chart but still listed on another counts as
  // in the line-up and stays in Roster.
  std::unordered_set<std::int64_t> listed;
  for (const auto& chart : lineup.positions) listed.insert(chart.playerIds.begin(), chart.playerIds.end());
  Players::UserPlayerList toCollection, toRoster;
  for (const auto& player : players) {
    if (!player) continue;
    const bool inLineup = listed.count(player->id) != 0;
    // Only Roster and Collection take part; a card with any other location is left alone, even if
    // a chart lists it.
    if (player->location == UserPlayer::Location::Roster && !inLineup) player->location = UserPlayer::Location::Collection;
    else if (player->location == UserPlayer::Location::Collection && inLineup) player->location = UserPlayer::Location::Roster;
    // Tests the location after the move, so both lists hold all cards now in that place, not just
    // those that moved. This lets the last step build a franchise list from nothing with each
    // Roster card in it.
    if (player->location == UserPlayer::Location::Collection) toCollection.push_back(player);
    if (player->location == UserPlayer::Location::Roster) toRoster.push_back(player);
  }
  UpdateCollectionInCache<UserPlayerPtr>(allKey, players);
  // Removal only makes sense on a list that is already cached. Without one this step is skipped
  // and the next line creates the entry from `toRoster`.
  if (_cache->TryGet<Players::SharedUserPlayerList>(franchiseKey)) RemoveFromCollectionInCache<UserPlayerPtr>(franchiseKey, toCollection);
  // Merges the Roster cards in, so a card that just came from Collection joins the franchise's
  // list. The address of the vector is passed because this is a whole collection, where Create
  // passes a single item.
  AddOrUpdateCollectionInCache<UserPlayerPtr>(franchiseKey, &toRoster, kPlaybookCacheLifetime);
}

}  // namespace VNT::Playbook
