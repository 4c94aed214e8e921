/*
 * Puts the shared cache in front of the season modes' server sources. Most reads build a key and
 * pass GetOrAddFromCacheAsync a loader that calls the inner source on a miss. Statistics are
 * cached per match instead, so one request can mix cached and fetched records, and recent matches
 * are cut to the wanted amount after the read. A claim goes to the server first and then drops the
 * mode's season, so that the next season read asks again.
 */
#include "game/modes/data/SeasonModeCachedDataSources.h"

#include <algorithm>

namespace VNT::Modes {

namespace {

using Orvex::Core::ICache;
using CachePtr = std::shared_ptr<ICache>;
namespace Lifetimes = SeasonModeCacheLifetimes;

std::string MatchPlayKey(std::int64_t matchId) { return "Match/" + std::to_string(matchId) + "/MatchPlay"; }
std::string StatisticsKey(std::int64_t matchId) { return "MatchStatistics/" + std::to_string(matchId); }

// Copies into a new list because the input may be the one the cache holds; trimming it in place
// would shorten it for later readers. No list stays null, which keeps it distinct from an empty
// one.
MatchList FirstOf(const MatchList& list, std::int32_t amount) {
  if (!list) return nullptr;
  auto cut = std::make_shared<std::vector<MatchPtr>>();
  // An amount of 0 or less is an empty list, never a huge unsigned count.
  if (amount <= 0) return cut;
  // The cast is sound because amount is positive here, and the minimum keeps the end iterator in
  // range: 5 matches with amount 3 give 3, 2 matches with amount 3 give 2.
  const std::size_t count = std::min(list->size(), static_cast<std::size_t>(amount));
  cut->assign(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(count));
  return cut;
}

// A coroutine of its own, so that the cut can wait for the read while GetRecentAsync stays a plain
// function.
Engine::Task<MatchList> CutRecent(Engine::Task<MatchList> read, std::int32_t amount) {
  MatchList list = co_await read;
  co_return FirstOf(list, amount);
}

// A free coroutine with by-value parameters: its frame owns the cache pointer, the source pointer
// and the ids, so they stay valid across the co_await. For ids 10 and 11 with 10 cached, held
// starts as record 10 and a placeholder, missing is 11, and the answer is record 10 followed by
// what the server sends for 11.
Engine::Task<MatchStatisticsList> ReadStatistics(CachePtr cache, std::shared_ptr<IMatchStatisticsDataSource> inner,
                                                 std::vector<std::int64_t> matchIds) {
  auto held = std::make_shared<std::vector<MatchStatisticsPtr>>();
  for (std::int64_t id : matchIds) {
    MatchStatisticsPtr cached = cache->Get<MatchStatisticsPtr>(StatisticsKey(id));
    // A placeholder (all zero) where nothing is cached: it is dropped below with the other ids.
    held->push_back(cached ? cached : std::make_shared<MatchStatistics>());
  }
  // Looks at matchId, since the requested ids are match ids and not record ids.
  auto hasRecord = [&held](std::int64_t id) {
    return std::any_of(held->begin(), held->end(), [id](const MatchStatisticsPtr& s) { return s && s->matchId == id; });
  };
  std::vector<std::int64_t> missing;
  for (std::int64_t id : matchIds)
    if (!hasRecord(id)) missing.push_back(id);

  if (!missing.empty()) {
    MatchStatisticsList fetched = co_await inner->GetMatchStatisticsAsync(missing);
    // A null answer is skipped, leaving the cached records as the result.
    if (fetched) {
      for (const MatchStatisticsPtr& record : *fetched) {
        if (!record) continue;
        // Keyed by the record's own matchId, as the answer need not follow the request's order.
        // This runs before the filter below, so a record of a match not asked for is cached though
        // not returned.
        cache->AddOrUpdate(StatisticsKey(record->matchId), record, Lifetimes::kYear);
        held->push_back(record);
      }
    }
  }
  // Filters by requested match without removing repeats: an id listed twice whose record is cached
  // yields that record twice.
  auto answer = std::make_shared<std::vector<MatchStatisticsPtr>>();
  for (const MatchStatisticsPtr& record : *held)
    if (record && std::find(matchIds.begin(), matchIds.end(), record->matchId) != matchIds.end()) answer->push_back(record);
  co_return answer;
}

Engine::Task<Orvex::Content::UserEntityReferenceList> Claim(CachePtr cache, std::shared_ptr<ISeasonDataSource> inner, std::int64_t id,
                                                            std::int64_t franchiseId, MatchMode matchMode) {
  Orvex::Content::UserEntityReferenceList grants = co_await inner->ClaimAsync(id, franchiseId, matchMode);
  // Comes after the await, so a claim that throws never reaches it and the cached season stays.
  cache->Delete(SeasonCachedDataSource::GetCacheKey(matchMode));
  co_return grants;
}

}  // namespace

// ---- fixtures ------------------------------------------------------------------------------------

std::string FixtureCachedDataSource::GetCacheKey(std::int64_t franchiseId, MatchMode matchMode) {
  // Franchise 42 in QuickGame gives "Franchise/42/Fixture/QuickGame/Pending".
  return "Franchise/" + std::to_string(franchiseId) + "/Fixture/" + MatchModeName(matchMode) + "/Pending";
}

Engine::Task<FixtureList> FixtureCachedDataSource::GetPendingAsync(std::int64_t franchiseId, MatchMode matchMode) {
  // The loader captures this copy of the pointer rather than the data source object, so it keeps
  // the inner source alive by itself.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<FixtureList>(
      GetCacheKey(franchiseId, matchMode), [inner, franchiseId, matchMode] { return inner->GetPendingAsync(franchiseId, matchMode); },
      Lifetimes::kYear);
}

Engine::Task<FixturePtr> FixtureCachedDataSource::ChooseFixtureAsync(std::int64_t franchiseId, MatchMode matchMode, std::int64_t fixtureId) {
  return _innerComponent->ChooseFixtureAsync(franchiseId, matchMode, fixtureId);
}

// ---- matches -------------------------------------------------------------------------------------

std::string MatchCachedDataSource::GetCacheKey(std::int64_t franchiseId, const std::vector<MatchMode>& matchModes) {
  std::string names;
  for (std::size_t i = 0; i < matchModes.size(); ++i) {
    if (i > 0) names += "_";
    names += MatchModeName(matchModes[i]);
  }
  return "Franchise/" + std::to_string(franchiseId) + "/Match/" + names;
}

Engine::Task<MatchPtr> MatchCachedDataSource::GetByIdAsync(std::int64_t matchId) { return _innerComponent->GetByIdAsync(matchId); }

Engine::Task<MatchList> MatchCachedDataSource::GetRecentAsync(std::int64_t franchiseId, std::vector<MatchMode> matchModes, std::int32_t amount) {
  auto inner = _innerComponent;
  std::string key = GetCacheKey(franchiseId, matchModes);
  auto read = GetOrAddFromCacheAsync<MatchList>(
      std::move(key), [inner, franchiseId, matchModes, amount] { return inner->GetRecentAsync(franchiseId, matchModes, amount); },
      Lifetimes::kRecentMatches);
  // The cut applies to cached and fresh lists alike, so a cached list longer than amount is still
  // shortened for this caller.
  return CutRecent(std::move(read), amount);
}

// ---- plays and statistics ------------------------------------------------------------------------

Engine::Task<MatchPlayList> MatchPlayCachedDataSource::GetAllAsync(std::int64_t matchId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<MatchPlayList>(MatchPlayKey(matchId), [inner, matchId] { return inner->GetAllAsync(matchId); },
                                               Lifetimes::kYear);
}

Engine::Task<MatchStatisticsList> MatchStatisticsCachedDataSource::GetMatchStatisticsAsync(std::vector<std::int64_t> matchIds) {
  return ReadStatistics(_cache, _innerComponent, std::move(matchIds));
}

// ---- seasons -------------------------------------------------------------------------------------

std::string SeasonCachedDataSource::GetCacheKey(MatchMode matchMode) { return "Season/" + MatchModeName(matchMode); }

Engine::Task<SeasonPtr> SeasonCachedDataSource::GetAsync(std::int64_t franchiseId, MatchMode matchMode) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SeasonPtr>(
      GetCacheKey(matchMode), [inner, franchiseId, matchMode] { return inner->GetAsync(franchiseId, matchMode); }, Lifetimes::kYear);
}

Engine::Task<Orvex::Content::UserEntityReferenceList> SeasonCachedDataSource::ClaimAsync(std::int64_t id, std::int64_t franchiseId,
                                                                                        MatchMode matchMode) {
  return Claim(_cache, _innerComponent, id, franchiseId, matchMode);
}

Engine::Task<SeasonSettingsList> SeasonSettingsCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SeasonSettingsList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, Lifetimes::kYear);
}

}  // namespace VNT::Modes
