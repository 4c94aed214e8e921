#pragma once
// The screens the roster reveal opens from a tapped position, as templates: the position's player
// list ("RosterRevealPlayerList": back and the owned cards of the position by section, a tapped card
// opening his information) and the player's information ("RosterRevealPlayerInformation", the
// information screen's template under the reveal's route target). The reveal runs in the session
// scene, so their links are the session router's.
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Orvex::Presentation {
class DeeplinkDefinition;
}

namespace VNT::Players {

inline constexpr const char* kRosterRevealPlayerListTemplate = "RosterRevealPlayerList";

std::shared_ptr<Engine::GameObject> MakeRosterRevealPlayerListTemplate();

// The two screens' links ("vnt://rosterrevealplayerlist", "vnt://rosterrevealplayerinformation"),
// for the router of the scene the reveal runs in.
std::vector<std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>> RosterRevealScreenLinks();

// Registers both templates.
void RegisterRosterRevealScreens();

}  // namespace VNT::Players
