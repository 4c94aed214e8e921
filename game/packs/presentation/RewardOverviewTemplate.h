#pragma once
// The reward overview ("RewardOverview" at "vnt://rewardoverview"): a tab per reward group (what a
// match pays, the league's ranks, the quick game's season, the weekend league), the tier picker,
// and the list of the selected group's rewards by tier, a header per tier (its title and emblem)
// and a row per reward (its name and its entities' names); the close button and the back key
// close it. The maker returns the screen inactive, for a context set before it wakes; the
// registered template is instantiated awake.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Packs {

std::shared_ptr<Engine::GameObject> MakeRewardOverviewTemplate();
// Registers it under its key and adds its link to the main router's.
void RegisterRewardOverviewTemplate();

}  // namespace VNT::Packs
