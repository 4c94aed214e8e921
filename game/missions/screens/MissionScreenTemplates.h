#pragma once
// The mission screens' templates, made in code where the game has editor ones and registered by key
// from the missions module's entry: the mission overview ("MissionOverview": its tab bar, the
// collection's list and its cell) and the missions tile ("MissionOverviewTile"), which the Home
// dashboard places among its tiles. The overview's link is added to the main router. Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Missions {

inline constexpr const char* kMissionOverviewTemplate = "MissionOverview";
inline constexpr const char* kMissionOverviewTileTemplate = "MissionOverviewTile";

std::shared_ptr<Engine::GameObject> MakeMissionOverviewTemplate();
// Made inactive: the page that places it parents it, then activates it.
std::shared_ptr<Engine::GameObject> MakeMissionOverviewTileTemplate();

// Both templates by key and the overview's link (the tile's deep link names it).
void RegisterMissionScreenTemplates();

}  // namespace VNT::Missions
