#pragma once
// The fitness replenishment screen's template ("PlayerTrainingReplenishment", opened by the Team
// tab's fitness tile): the coach's speech bubble and the recovering roster players in the unfit and
// fit sections, each header with its title and fitness bar, a named row per player with his rank;
// the back key closes it; a tapped player opens `playerInformation` (the player screens' information
// screen, above this module) on its fitness tab.
#include <memory>

namespace Engine {
class GameObject;
}
namespace Orvex::Presentation {
class DeeplinkDefinition;
}

namespace VNT::Training {

inline constexpr const char* kReplenishmentTemplate = "PlayerTrainingReplenishment";

std::shared_ptr<Engine::GameObject> MakeReplenishmentTemplate(std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> playerInformation = nullptr);

// Registers the screen's view type, template (its players opening `playerInformation`) and main link.
void RegisterReplenishmentScreen(std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> playerInformation = nullptr);

}  // namespace VNT::Training
