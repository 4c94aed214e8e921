/*
 * Reads leaderboards and their entries from the server and keeps them in the shared cache. An
 * entry request first looks up the held list, and a page fetch merges the server's answer into a
 * new list, stores that and answers a part of it. The key functions are shared with the refresh
 * action, which deletes by the same keys, so a key changed in one place alone would leave old
 * entries held.
 */
#include "game/progression/leaderboards/data/LeaderboardDataSources.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Console.h"
#include "framework/core/api/ApiListLimit.h"
#include "framework/content/core/VersionDataSource.h"

namespace VNT::Leaderboards {

namespace {

// Appends the entries of `from` that carry a score line and are not held yet; logs the others.
void AppendNew(std::vector<LeaderboardEntryPtr>& into, const LeaderboardEntryList& from, bool checkHeld) {
  // A missing page adds nothing, so the caller stores what it already held, or an empty list.
  if (!from) return;
  for (const auto& entry : *from) {
    // This check keeps the merged list free of entries without a score line. FetchPage relies on
    // that when it reads entry->entry->rank unchecked.
    if (!entry || !entry->entry) {
      Engine::Console::LogWarning("Leaderboard entry without a score line left out");
      continue;
    }
    // The held entry wins over a newly fetched one with the same score line id. With checkHeld
    // false, as on a first fetch, entries go in uncompared.
    if (checkHeld && std::any_of(into.begin(), into.end(), [&entry](const LeaderboardEntryPtr& held) { return *held == *entry; }))
      continue;
    into.push_back(entry);
  }
}

}  // namespace

std::string LeaderboardEntryListKey(std::int64_t leaderboardId) { return "LeaderboardEntry/" + std::to_string(leaderboardId); }

std::string LeaderboardEntryFranchiseKey(std::int64_t leaderboardId, std::int64_t franchiseId) {
  return LeaderboardEntryListKey(leaderboardId) + "/Franchise/" + std::to_string(franchiseId);
}

Engine::Task<BaseLeaderboardList> BaseLeaderboardDataSource::GetAllAsync() {
  return ExecuteAsync<BaseLeaderboardList>("api/v1/content/leaderboards");
}

// The lambda holds its own shared pointer to the inner source, so it does not reach it through
// this object.
Engine::Task<BaseLeaderboardList> BaseLeaderboardCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<BaseLeaderboardList>(GetByCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                     Orvex::Content::kContentLifetime);
}

Engine::Task<LeaderboardEntryList> LeaderboardDataSource::GetAllAsync(std::int64_t leaderboardId, std::int32_t startIndex,
                                                                       std::int32_t limit) {
  const nlohmann::ordered_json body = {{"start", startIndex}, {"limit", limit}};
  return Orvex::Core::ApiListReader::PostAsync<LeaderboardEntryList>(
      *_apiClient, "api/v1/leaderboards/" + std::to_string(leaderboardId) + "/franchiseentries/filter", &body, Orvex::Core::ListLimit::Cut(limit));
}

// Despite its name, entryId is a franchise id: the entry action passes franchiseId, and it is sent
// as subjectId.
Engine::Task<LeaderboardEntryPtr> LeaderboardDataSource::GetAsync(std::int64_t leaderboardId, std::int64_t entryId) {
  return _apiClient->GetAsync<LeaderboardEntryPtr>(
      "api/v1/leaderboards/" + std::to_string(leaderboardId) + "/franchiseentries?subjectId=" + std::to_string(entryId), false);
}

Engine::Task<LeaderboardEntryList> LeaderboardCachedDataSource::GetAllAsync(std::int64_t leaderboardId, std::int32_t startIndex,
                                                                             std::int32_t limit) {
  auto cached = _cache->TryGet<LeaderboardEntryList>(LeaderboardEntryListKey(leaderboardId));
  LeaderboardEntryList held = cached ? *cached : nullptr;
  // The limit plays no part here: with 40 entries held, a start of 1 and a limit of 20 answer all
  // 40. An empty held list also counts as held.
  if (held && startIndex == VNTLeaderboardsConstants::startFilter) return Engine::Task<LeaderboardEntryList>::FromResult(held);
  return FetchPage(leaderboardId, startIndex, limit, std::move(held));
}

Engine::Task<LeaderboardEntryList> LeaderboardCachedDataSource::FetchPage(std::int64_t leaderboardId, std::int32_t startIndex,
                                                                           std::int32_t limit, LeaderboardEntryList cached) {
  // Copied before the first co_await, so the rest of the coroutine does not touch this object
  // after it resumes.
  auto inner = _innerComponent;
  auto cache = _cache;
  LeaderboardEntryList fetched = co_await inner->GetAllAsync(leaderboardId, startIndex, limit);
  auto merged = std::make_shared<std::vector<LeaderboardEntryPtr>>();
  // Merging into a new vector leaves lists handed out earlier unchanged.
  if (cached) merged->insert(merged->end(), cached->begin(), cached->end());
  AppendNew(*merged, fetched, cached != nullptr);
  cache->AddOrUpdate(LeaderboardEntryListKey(leaderboardId), merged, kLeaderboardEntryLifetime);
  auto answer = std::make_shared<std::vector<LeaderboardEntryPtr>>();
  // Widened to 64 bits before adding, so a large start cannot overflow. Start 21 with limit 20
  // gives 41, so an entry ranked 41 is answered if held. The order stays that of fetching, not of
  // rank.
  const std::int64_t last = static_cast<std::int64_t>(startIndex) + limit;
  for (const auto& entry : *merged)
    if (entry->entry->rank <= last) answer->push_back(entry);
  co_return answer;
}

Engine::Task<LeaderboardEntryPtr> LeaderboardCachedDataSource::GetAsync(std::int64_t leaderboardId, std::int64_t entryId) {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<LeaderboardEntryPtr>(
      LeaderboardEntryFranchiseKey(leaderboardId, entryId), [inner, leaderboardId, entryId] { return inner->GetAsync(leaderboardId, entryId); },
      kLeaderboardEntryLifetime);
}

}  // namespace VNT::Leaderboards
