#pragma once
// The player collection's filter screens: the grid ("PlayerFilter": the position tile with the
// chosen positions' count, search and clear) that the collection's filter button opens, and the
// position screen ("PlayerFilterPosition": a button per position by platoon, a toggle per platoon,
// apply and clear) that the position tile opens.
#include <memory>

namespace Orvex::Presentation {
class DeeplinkDefinition;
}
namespace Engine {
class GameObject;
}

namespace VNT::UI {
class PlayerFilterBindableView;
}

namespace VNT::Players {

inline constexpr const char* kPlayerFilterTemplate = "PlayerFilter";
inline constexpr const char* kPlayerFilterPositionTemplate = "PlayerFilterPosition";

// The grid's link, which the collection's filter button follows.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> PlayerFilterLink();

// Under `parent`: a bindable view of a filter with its position status text ("All positions" or
// "{0} chosen"), as the grid's position tile and the collection's filter button show it.
UI::PlayerFilterBindableView* MakePositionStatus(Engine::GameObject* parent);

std::shared_ptr<Engine::GameObject> MakePlayerFilterTemplate();
std::shared_ptr<Engine::GameObject> MakePlayerFilterPositionTemplate();

}  // namespace VNT::Players
