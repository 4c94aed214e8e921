#pragma once
// The mission screens' templates, made in code where the game has editor ones and registered by key
// from the missions module's entry: the mission overview ("MissionOverview": its tab bar, the
// collection's list and its cell) and the missions tile ("MissionOverviewTile"), which the Home
// dashboard places among its tiles; the completed mission's toast, which the toast listener copies.
// The overview's link is added to the main router. Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Missions {

class MissionApplicationStateListener;
class UserMissionBindableView;

inline constexpr const char* kMissionOverviewTemplate = "MissionOverview";
inline constexpr const char* kMissionOverviewTileTemplate = "MissionOverviewTile";
inline constexpr const char* kMissionCollectionOverviewTemplate = "UserMissionCollectionOverview";

// A user mission's texts as the mission screens show them, under `parent`: its title ("Title") and its
// progress towards the threshold ("Progress").
UserMissionBindableView* MakeMissionTexts(const char* name, Engine::GameObject* parent);

std::shared_ptr<Engine::GameObject> MakeMissionOverviewTemplate();
// Made inactive: the page that places it parents it, then activates it.
std::shared_ptr<Engine::GameObject> MakeMissionOverviewTileTemplate();

// The mission collection overview's screen: title, close button, the busy indicator and the grid of
// cards in rows of three (the card template: the collection's name, the mission it shows with its
// count, the status line, the to-claim mark, shine, completed look, background, an appear of
// 0.2 s, the whole card its button), and the community mission tile copied after the cards for each
// running community mission (game/missions/community/presentation/CommunityMissionTemplates.h).
std::shared_ptr<Engine::GameObject> MakeMissionCollectionOverviewTemplate();

// The completed mission's toast as the listener's template (under its object, inactive, with the
// parent its toasts go under, a canvas above the screens' that takes their taps): a banner along the
// top with the mission's title and count, its collection's name, the fill, the button the whole
// banner is, and an appear of four seconds whose middle starts the count-up and whose end lets the
// toast leave.
void GiveMissionToastTemplate(MissionApplicationStateListener& listener);

// The templates by key, the overview's link (the tile's deep link names it) and its view declared as
// an IMissionOverviewView, the type routes ask for; the collection overview's link
// ("vnt://missions/collections") with its view declared as an IUserMissionCollectionOverviewView;
// the community mission screen's template its tiles open.
void RegisterMissionScreenTemplates();

}  // namespace VNT::Missions
