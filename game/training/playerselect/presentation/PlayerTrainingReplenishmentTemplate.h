#pragma once
// The fitness replenishment screen's template ("PlayerTrainingReplenishment", opened by the Team
// tab's fitness tile): the coach's speech bubble and the recovering roster players in the unfit and
// fit sections, each header with its title and fitness bar, a named row per player with his rank;
// the back key closes it.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Training {

inline constexpr const char* kReplenishmentTemplate = "PlayerTrainingReplenishment";

std::shared_ptr<Engine::GameObject> MakeReplenishmentTemplate();

// Registers the screen's view type, template and main link.
void RegisterReplenishmentScreen();

}  // namespace VNT::Training
