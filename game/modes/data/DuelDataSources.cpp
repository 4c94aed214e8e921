/*
 * Reads friend duels and the records against opponents, from the cache where it suffices and from
 * the server otherwise. The cached classes only forward to the coroutines ReadSide, ReadDuel and
 * ReadRecords, which look up an entry, ask the inner source for what is lacking, and store a
 * merged list. A merge always builds a new vector, because the cached one may be shared with
 * earlier callers. ReadSide and ReadDuel work on the same entry per franchise, type and side, so a
 * duel fetched by id also turns up in the side's list.
 */
#include "game/modes/data/DuelDataSources.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/core/storage/ICache.h"

namespace VNT::Modes {

namespace {

using CachePtr = std::shared_ptr<Orvex::Core::ICache>;

constexpr std::chrono::hours kHomeLifetime{365 * 24};
constexpr std::chrono::minutes kOtherSideLifetime{5};

bool Holds(const std::vector<DuelMatchPtr>& list, std::int64_t id) {
  return std::any_of(list.begin(), list.end(), [id](const DuelMatchPtr& duel) { return duel && duel->id == id; });
}

// Each duel is checked against the growing target, so repeats within one source are dropped as
// well as repeats between sources. The first copy of an id wins, which makes the order of the
// calls decide whose data is kept.
void AppendNew(std::vector<DuelMatchPtr>& into, const DuelMatchList& from) {
  if (!from) return;
  for (const DuelMatchPtr& duel : *from)
    if (duel && !Holds(into, duel->id)) into.push_back(duel);
}

// The cache and inner source are taken by value, so the coroutine keeps them alive across its
// suspension, independently of the object that started it.
Engine::Task<DuelMatchList> ReadSide(CachePtr cache, std::shared_ptr<IDuelMatchDataSource> inner, std::int64_t franchiseId,
                                     DuelMatch::Type duelType, DuelMatch::Side side, std::int32_t limit) {
  const std::string key = DuelMatchCachedDataSource::GetCacheKey(franchiseId, duelType, side);
  DuelMatchList cached = cache->Get<DuelMatchList>(key);
  // The limit is a threshold, not a cut: with 12 duels cached and a limit of 10, all 12 are
  // answered. The size is cast to a signed type so that a negative limit compares as negative; a
  // limit of zero or less accepts any cached list, even an empty one.
  if (cached && static_cast<std::int64_t>(cached->size()) >= limit) co_return cached;

  DuelMatchList answered = co_await inner->GetAllForSideAsync(franchiseId, duelType, side, limit);
  auto merged = std::make_shared<std::vector<DuelMatchPtr>>();
  // Server duels go in first so that their newer copies replace cached ones. An answer of 12, 11
  // over a cached 11, 9 gives 12, 11, 9, with 11 taken from the server. Without an answer the
  // cached duels alone remain, so the result may be empty but is never null.
  AppendNew(*merged, answered);
  AppendNew(*merged, cached);
  cache->AddOrUpdate(key, merged, DuelMatchCachedDataSource::GetExpirationDurationForSide(side));
  co_return merged;
}

Engine::Task<DuelMatchPtr> ReadDuel(CachePtr cache, std::shared_ptr<IDuelMatchDataSource> inner, std::int64_t franchiseId,
                                    DuelMatch::Type duelType, DuelMatch::Side side, std::int64_t duelId) {
  const std::string key = DuelMatchCachedDataSource::GetCacheKey(franchiseId, duelType, side);
  if (DuelMatchList cached = cache->Get<DuelMatchList>(key))
    for (const DuelMatchPtr& duel : *cached)
      if (duel && duel->id == duelId) co_return duel;

  DuelMatchPtr duel = co_await inner->GetByIdAsync(franchiseId, duelType, side, duelId);
  // An unknown duel leaves the cache untouched, so asking for it again goes to the server again.
  if (!duel) co_return nullptr;
  // The list as it is now, not as it was before the request.
  auto list = std::make_shared<std::vector<DuelMatchPtr>>();
  // The fetched duel goes in before the old list, so it ends up at the front and any older copy of
  // the same id is skipped.
  list->push_back(duel);
  AppendNew(*list, cache->Get<DuelMatchList>(key));
  cache->AddOrUpdate(key, list, DuelMatchCachedDataSource::GetExpirationDurationForSide(side));
  co_return duel;
}

bool Covers(const std::vector<DuelMatchStatisticsPtr>& list, std::int64_t opponent) {
  return std::any_of(list.begin(), list.end(),
                     [opponent](const DuelMatchStatisticsPtr& record) { return record && record->opponentFranchiseId == opponent; });
}

Engine::Task<DuelMatchStatisticsList> ReadRecords(CachePtr cache, std::shared_ptr<IDuelMatchStatisticsDataSource> inner,
                                                  std::int64_t franchiseId, DuelMatch::Type duelType, std::vector<std::int64_t> franchiseIds) {
  const std::string key = DuelMatchStatisticsCachedDataSource::GetCacheKey(duelType);
  DuelMatchStatisticsList listed = cache->Get<DuelMatchStatisticsList>(key);
  if (!listed) listed = std::make_shared<std::vector<DuelMatchStatisticsPtr>>();

  std::vector<std::int64_t> missing;
  // With records listed for opponents 5 and 7, a request for 7, 9, 9 leaves only 9 to ask for. The
  // second check is what keeps the repeated 9 out of the request.
  for (std::int64_t id : franchiseIds)
    if (!Covers(*listed, id) && std::find(missing.begin(), missing.end(), id) == missing.end()) missing.push_back(id);
  // Also the way out for an empty request, which gets the listed records, or an empty list if
  // there is no entry.
  if (missing.empty()) co_return listed;

  DuelMatchStatisticsList answered = co_await inner->GetAllAsync(franchiseId, duelType, std::move(missing));
  auto merged = std::make_shared<std::vector<DuelMatchStatisticsPtr>>();
  auto add = [&merged](const DuelMatchStatisticsList& from) {
    if (!from) return;
    for (const DuelMatchStatisticsPtr& record : *from) {
      if (!record) continue;
      // Sameness is decided by the record's own operator==. As the listed records are added first,
      // a fetched record equal to a listed one is dropped.
      const bool seen = std::any_of(merged->begin(), merged->end(), [&record](const DuelMatchStatisticsPtr& r) { return *r == *record; });
      if (!seen) merged->push_back(record);
    }
  };
  add(listed);
  add(answered);
  cache->Update(key, merged);
  co_return merged;
}

}  // namespace

std::string DuelTypeName(DuelMatch::Type type) {
  switch (type) {
    case DuelMatch::Type::None: return "None";
    case DuelMatch::Type::Friendly: return "Friendly";
  }
  // Reached for values without a case, so a 7 would become "7" and still give a distinct cache
  // key. These names are part of the duel keys, so renaming one makes entries stored under the old
  // name unreachable.
  return std::to_string(static_cast<std::int32_t>(type));
}

std::string DuelSideName(DuelMatch::Side side) {
  switch (side) {
    case DuelMatch::Side::None: return "None";
    case DuelMatch::Side::Home: return "Home";
    case DuelMatch::Side::Away: return "Away";
  }
  return std::to_string(static_cast<std::int32_t>(side));
}

// ---- server forms --------------------------------------------------------------------------------

Engine::Task<DuelMatchPtr> DuelMatchDataSource::GetByIdAsync(std::int64_t, DuelMatch::Type, DuelMatch::Side, std::int64_t duelId) {
  return _apiClient->GetAsync<DuelMatchPtr>("/api/v1/duels/" + std::to_string(duelId));
}

Engine::Task<DuelMatchList> DuelMatchDataSource::GetAllForSideAsync(std::int64_t franchiseId, DuelMatch::Type duelType,
                                                                    DuelMatch::Side side, std::int32_t limit) {
  std::string path = "api/v1/franchises/" + std::to_string(franchiseId) + "/duels/recent?duelType=" +
                     std::to_string(static_cast<std::int32_t>(duelType)) + "&side=" + std::to_string(static_cast<std::int32_t>(side)) +
                     "&limit=" + std::to_string(limit);
  return _apiClient->GetAsync<DuelMatchList>(std::move(path));
}

Engine::Task<DuelMatchStatisticsList> DuelMatchStatisticsDataSource::GetAllAsync(std::int64_t franchiseId, DuelMatch::Type duelType,
                                                                                 std::vector<std::int64_t> franchiseIds) {
  const nlohmann::ordered_json body{{"OpponentFranchiseIds", franchiseIds}, {"DuelType", static_cast<std::int32_t>(duelType)}};
  return _apiClient->PostAsync<DuelMatchStatisticsList>("api/v1/franchises/" + std::to_string(franchiseId) + "/duels/statistics/filter",
                                                        &body);
}

// ---- cached forms --------------------------------------------------------------------------------

std::string DuelMatchCachedDataSource::GetCacheKey(std::int64_t franchiseId, DuelMatch::Type duelType, DuelMatch::Side side) {
  // Friendly home duels of franchise 7001 are kept under "Franchise/7001/DuelMatch/Friendly/Home".
  // The limit is not part of the key, so requests with different limits share and extend one list.
  return "Franchise/" + std::to_string(franchiseId) + "/DuelMatch/" + DuelTypeName(duelType) + "/" + DuelSideName(side);
}

std::chrono::microseconds DuelMatchCachedDataSource::GetExpirationDurationForSide(DuelMatch::Side side) {
  if (side == DuelMatch::Side::Home) return kHomeLifetime;
  return kOtherSideLifetime;
}

Engine::Task<DuelMatchPtr> DuelMatchCachedDataSource::GetByIdAsync(std::int64_t franchiseId, DuelMatch::Type duelType,
                                                                   DuelMatch::Side side, std::int64_t duelId) {
  return ReadDuel(_cache, _innerComponent, franchiseId, duelType, side, duelId);
}

Engine::Task<DuelMatchList> DuelMatchCachedDataSource::GetAllForSideAsync(std::int64_t franchiseId, DuelMatch::Type duelType,
                                                                          DuelMatch::Side side, std::int32_t limit) {
  return ReadSide(_cache, _innerComponent, franchiseId, duelType, side, limit);
}

std::string DuelMatchStatisticsCachedDataSource::GetCacheKey(DuelMatch::Type duelType) {
  return "DuelMatchStatistics/" + std::to_string(static_cast<std::int32_t>(duelType));
}

Engine::Task<DuelMatchStatisticsList> DuelMatchStatisticsCachedDataSource::GetAllAsync(std::int64_t franchiseId, DuelMatch::Type duelType,
                                                                                       std::vector<std::int64_t> franchiseIds) {
  return ReadRecords(_cache, _innerComponent, franchiseId, duelType, std::move(franchiseIds));
}

}  // namespace VNT::Modes
