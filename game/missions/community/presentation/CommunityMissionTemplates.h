#pragma once
// The community mission screen's and tile's templates, made in code where the game has editor ones:
// the screen ("CommunityMission": the mission's name, description, progress, status and period
// timers above the strip of reward tiers, one cell per tier as tall as the strip, the claimed tier's
// product, the loader) and the tile the mission collection overview makes one copy of per running
// community mission (its name, status, reward; a tap opens the screen of its mission). The screen's
// template is registered by key from the missions module's entry. Main thread.
#include <memory>

#include "framework/presentation/navigation/DeeplinkDefinition.h"

namespace Engine {
class GameObject;
}

namespace VNT::Missions::Community {

class CommunityMissionTileViewController;

inline constexpr const char* kCommunityMissionTemplate = "CommunityMission";

std::shared_ptr<Engine::GameObject> MakeCommunityMissionTemplate();

// The tile under `parent` (a slot object whose child is the tile's view, so hiding the tile hides
// the slot and not what holds it); its tap opens `screen`.
CommunityMissionTileViewController* MakeCommunityMissionTile(Engine::GameObject* parent,
                                                             std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> screen);

// The screen's template by key, its view declared as an ICommunityMissionView; the link the tiles
// open (not on the main router: only the tiles lead to the screen).
void RegisterCommunityMissionTemplates();
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> CommunityMissionLink();

}  // namespace VNT::Missions::Community
