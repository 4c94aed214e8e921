#pragma once
// The leagues module's least form of what the start-up uses: the franchise's league (answers no
// league, sends nothing), the league preload group run with a league id, and the match interactor.
#include <cstdint>

#include "framework/actions/ScriptableAction.h"
#include "framework/actions/ScriptableActionGroup.h"
#include "game/leagues/data/League.h"

namespace VNT::Leagues {

class ILeagueGetByFranchiseAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, LeaguePtr> {};

class LeagueGetByFranchiseAction final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, LeaguePtr>,
                                         public ILeagueGetByFranchiseAction {
 protected:
  Engine::Task<LeaguePtr> GenerateOutputAsync(std::int64_t franchiseId) override;
};

class ILeaguePreloadGroup : public virtual Orvex::Actions::IScriptableActionGroupInputVoid<std::int64_t> {};
class LeaguePreloadGroupAction final : public Orvex::Actions::ScriptableActionGroupInputVoid<std::int64_t>,
                                       public ILeaguePreloadGroup {};

class IMatchInteractor {
 public:
  virtual ~IMatchInteractor() = default;
};
class MatchInteractor final : public IMatchInteractor {};

}  // namespace VNT::Leagues
