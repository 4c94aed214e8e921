#pragma once
// The challenge presentation module in the start-up (place 62 of the dependency registrators):
// its actions and presenters, each PerResolve so every presenter gets its own instance, in this
// order: the auto-fill, the progress refresh, the tile, the overview, the solve screen, the group
// screen, the player picker and the requirements overlay.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace VNT::Missions {

class VNTMissionsChallengesPresentationDependencyRegistrator : public Orvex::Core::IOrvexDependencyRegistrator {
 public:
  void Register(Orvex::Core::DependencyContainer& container) override;
};

}  // namespace VNT::Missions
