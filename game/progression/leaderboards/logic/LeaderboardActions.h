/*
 * Declares the leaderboard actions as interfaces for callers and final classes for the container.
 * Callers use ProcessAsync, and the work itself sits in the protected GenerateOutputAsync
 * overrides. The classes keep no state between calls beyond their shared dependencies, which is
 * why one instance can serve several screens. Anything remembered lives in the cache behind the
 * data sources.
 */
#pragma once
// The leaderboards' four actions (singletons):
//
//   IBaseLeaderboardGetAllAction  () -> every leaderboard, a copy of the cached list (none stays none)
//   IGetLeaderboardAction         (leaderboard, start, limit) -> the entry source's answer, copied
//   IGetLeaderboardEntryAction    (leaderboard, franchise) -> that franchise's entry, or none
//   IRefreshLeaderBoardAction     franchise -> true, after deleting every leaderboard's list key and
//                                 its franchise key for the franchise; a failing read of the
//                                 leaderboards fails it
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "game/progression/leaderboards/data/LeaderboardDataSources.h"

namespace VNT::Leaderboards {

// The defaults ask for the first page. The start is an entry position counted from 1, not a page
// number: with limit 20 the second page starts at 21.
struct GetLeaderboardInput {
  std::int64_t leaderboardId = 0;
  std::int32_t start = VNTLeaderboardsConstants::startFilter;
  std::int32_t limit = VNTLeaderboardsConstants::limit;
};
// The presenters pass franchise id 0 when no franchise is current, so 0 reaches the data source
// like any other id.
struct GetLeaderboardEntryInput {
  std::int64_t leaderboardId = 0;
  std::int64_t franchiseId = 0;
};

// Virtual inheritance lets a class that also reaches the same base through another virtual path
// hold it once, so a pointer to the interface converts without ambiguity.
class IBaseLeaderboardGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<BaseLeaderboardList> {};
class IGetLeaderboardAction : public virtual Orvex::Actions::IScriptableActionInputOutput<GetLeaderboardInput, LeaderboardEntryList> {};
class IGetLeaderboardEntryAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<GetLeaderboardEntryInput, LeaderboardEntryPtr> {};
class IRefreshLeaderBoardAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, bool> {};

// The registered source is the cached one, so repeated calls can be answered without a request.
class BaseLeaderboardGetAllAction final : public Orvex::Actions::ScriptableActionOutput<BaseLeaderboardList>,
                                          public IBaseLeaderboardGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IBaseLeaderboardDataSource>;
  explicit BaseLeaderboardGetAllAction(std::shared_ptr<IBaseLeaderboardDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<BaseLeaderboardList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IBaseLeaderboardDataSource> _dataSource;
};

// Depends on the source interface alone. Merging pages and choosing which entries to answer is
// left to the cached source.
class GetLeaderboardAction final : public Orvex::Actions::ScriptableActionInputOutput<GetLeaderboardInput, LeaderboardEntryList>,
                                   public IGetLeaderboardAction {
 public:
  using Dependencies = Orvex::Core::Deps<ILeaderboardDataSource>;
  explicit GetLeaderboardAction(std::shared_ptr<ILeaderboardDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<LeaderboardEntryList> GenerateOutputAsync(GetLeaderboardInput input) override;

 private:
  std::shared_ptr<ILeaderboardDataSource> _dataSource;
};

// Unlike the list actions it hands on the source's pointer without copying, so treat the entry as
// read-only.
class GetLeaderboardEntryAction final
    : public Orvex::Actions::ScriptableActionInputOutput<GetLeaderboardEntryInput, LeaderboardEntryPtr>,
      public IGetLeaderboardEntryAction {
 public:
  using Dependencies = Orvex::Core::Deps<ILeaderboardDataSource>;
  explicit GetLeaderboardEntryAction(std::shared_ptr<ILeaderboardDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<LeaderboardEntryPtr> GenerateOutputAsync(GetLeaderboardEntryInput input) override;

 private:
  std::shared_ptr<ILeaderboardDataSource> _dataSource;
};

// Gets the leaderboards through the action, not the source, and leaves that content list in the
// cache. The cache has to be the one the data sources write to, or the deletes would miss their
// entries.
class RefreshLeaderBoardAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, bool>,
                                       public IRefreshLeaderBoardAction {
 public:
  using Dependencies = Orvex::Core::Deps<IBaseLeaderboardGetAllAction, Orvex::Core::ICache>;
  RefreshLeaderBoardAction(std::shared_ptr<IBaseLeaderboardGetAllAction> leaderboards, std::shared_ptr<Orvex::Core::ICache> cache)
      : _leaderboards(std::move(leaderboards)), _cache(std::move(cache)) {}

 protected:
  Engine::Task<bool> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  // Static, with its arguments taken by value, so the coroutine owns all it needs while suspended
  // and does not use the action object.
  static Engine::Task<bool> Refresh(std::shared_ptr<IBaseLeaderboardGetAllAction> leaderboards, std::shared_ptr<Orvex::Core::ICache> cache,
                                    std::int64_t franchiseId);
  std::shared_ptr<IBaseLeaderboardGetAllAction> _leaderboards;
  std::shared_ptr<Orvex::Core::ICache> _cache;
};

}  // namespace VNT::Leaderboards
