#pragma once
// The Home tab's page ("MainTabHome", the main tab layout's first tab): the dashboard grid of the
// league, quick game's next opponent, reward-track, weekend-league and countdown tiles, each on
// its own presenter; the grid's first appear reveals the tiles the tab screen hid. Registered by
// the league screens' module entry. Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Leagues {

std::shared_ptr<Engine::GameObject> MakeMainTabHomeTemplate();
void RegisterHomeTemplates();

}  // namespace VNT::Leagues
