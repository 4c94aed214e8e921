#pragma once
// The leaderboards' start-up classes.
//
// VNTLeaderboardsDependencyRegistrator: the content version source and its cache, the leaderboard
// content source on it with its cache (IBaseLeaderboardDataSource), the entry source with its cache
// (ILeaderboardDataSource), then the four actions, all singletons.
//
// VNTLeaderboardsPresentationDependencyRegistrator: ILeaderboardPresenter per resolve and
// ILeaderboardEntryViewModelMapper as a singleton. The definitions are a configuration asset; until
// one is listed an empty collection stands in, so rows map without a definition.
//
// VNTLeaderboardsPresentationScriptableActionHandlerRegistrator: every UserUpdatedMessage and
// FranchiseUpdatedMessage starts IRefreshLeaderBoardAction for the current franchise, not awaited.
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Leaderboards {

class VNTLeaderboardsDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTLeaderboardsPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

class VNTLeaderboardsPresentationScriptableActionHandlerRegistrator : public Orvex::Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Leaderboards
