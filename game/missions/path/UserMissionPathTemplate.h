#pragma once
// The mission path screen's template ("UserMissionPath"), made in code where the game has an editor
// one and registered from the missions module's entry with its link: the header with the current
// mission, the trail of three lanes in a horizontal scroll area with the node cell templates, and
// the node details panel. Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Missions::Path {

inline constexpr const char* kUserMissionPathTemplate = "UserMissionPath";

std::shared_ptr<Engine::GameObject> MakeUserMissionPathTemplate();

// The template by key, the link ("vnt://missionpath") and the view declared as an
// IUserMissionPathView, the type the path cards and toasts route to.
void RegisterUserMissionPathTemplate();

}  // namespace VNT::Missions::Path
