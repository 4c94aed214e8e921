#pragma once
// The main menu's Team tab page ("MainTabTeam"): a grid of the team's tiles, top down the line-up,
// the offense and defense playbooks, training, fitness and the player collection. Each tile shows
// its title and status and, where its screen exists, opens it on a tap (TeamLinks.h); the grid's
// first appearance fades the tiles in (0.2 s), a screen shown over it fades them out.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Players {

inline constexpr const char* kTeamPageTemplate = "MainTabTeam";

std::shared_ptr<Engine::GameObject> MakeTeamPageTemplate();

}  // namespace VNT::Players
