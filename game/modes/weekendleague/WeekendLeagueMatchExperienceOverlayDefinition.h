#pragma once
// The overlay that presents a played weekend-league match through the match experience: it puts
// "match" (the current franchise's newest weekend-league match, or null when there is none) and
// "replay" false into its context, which it clears first at every ask, and is always due. It never
// sets "skipMatchExperience": skipping has its own queue, "WeekendLeague_Skip". A failing read of the
// recent matches faults the answer. Main thread.
#include <memory>

#include "framework/presentation/navigation/OverlayDefinition.h"
#include "game/match/presentation/ModeMatchViewModelMapper.h"
#include "game/modes/logic/MatchActions.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Modes {

class WeekendLeagueMatchExperienceOverlayDefinition : public Orvex::Presentation::OverlayDefinition {
 public:
  void Constructor(std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IMatchViewModelMapper> matchViewModelMapper,
                   std::shared_ptr<IMatchGetRecentAction> matchGetRecentAction);
  Engine::Task<bool> ShouldShow() override;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IMatchViewModelMapper> _matchViewModelMapper;
  std::shared_ptr<IMatchGetRecentAction> _matchGetRecentAction;
};

// The weekend league's configuration asset types (its overlay definition).
void RegisterWeekendLeagueAssetTypes();

}  // namespace VNT::Modes
