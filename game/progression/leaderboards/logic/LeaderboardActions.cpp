/*
 * Runs the leaderboard reads and the cache refresh behind the action interfaces. Lists from the
 * sources leave as copies, while a single entry is passed on as it is.
 */
#include "game/progression/leaderboards/logic/LeaderboardActions.h"

namespace VNT::Leaderboards {

namespace {

// Copies the vector but not the records: a caller may sort or trim its list without changing the
// cached one, yet both point to the same entries.
template <class TList>
Engine::Task<TList> AsArray(Engine::Task<TList> read) {
  TList list = co_await read;
  if (!list) co_return nullptr;
  co_return std::make_shared<typename TList::element_type>(*list);
}

}  // namespace

Engine::Task<BaseLeaderboardList> BaseLeaderboardGetAllAction::GenerateOutputAsync() { return AsArray(_dataSource->GetAllAsync()); }

Engine::Task<LeaderboardEntryList> GetLeaderboardAction::GenerateOutputAsync(GetLeaderboardInput input) {
  return AsArray(_dataSource->GetAllAsync(input.leaderboardId, input.start, input.limit));
}

Engine::Task<LeaderboardEntryPtr> GetLeaderboardEntryAction::GenerateOutputAsync(GetLeaderboardEntryInput input) {
  return _dataSource->GetAsync(input.leaderboardId, input.franchiseId);
}

Engine::Task<bool> RefreshLeaderBoardAction::GenerateOutputAsync(std::int64_t franchiseId) {
  return Refresh(_leaderboards, _cache, franchiseId);
}

// For leaderboard 7 and franchise 42 this deletes "LeaderboardEntry/7" and
// "LeaderboardEntry/7/Franchise/42". Entries held for other franchises stay until they expire.
Engine::Task<bool> RefreshLeaderBoardAction::Refresh(std::shared_ptr<IBaseLeaderboardGetAllAction> leaderboards,
                                                     std::shared_ptr<Orvex::Core::ICache> cache, std::int64_t franchiseId) {
  BaseLeaderboardList all = co_await leaderboards->ProcessAsync();
  if (all) {
    for (const auto& leaderboard : *all) {
      if (!leaderboard) continue;
      cache->Delete(LeaderboardEntryListKey(leaderboard->id));
      cache->Delete(LeaderboardEntryFranchiseKey(leaderboard->id, franchiseId));
    }
  }
  co_return true;
}

}  // namespace VNT::Leaderboards
