#pragma once
// The reward-progress screen's template ("SeasonResetTrackerRewardProgress"): the title and close,
// the tracker's name above the bar with its level markers, the strip of levels (a cell per level,
// the last level's cell a template of its own) each showing its number, its state's footer, the
// value against the level and its first reward's name, and the final-reward pointer's button.
// Registered, with the main router's link to its view type (the tracker screen's rows route by it
// with {"key"}), by the module entry's template registration.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::SeasonReset {

inline constexpr const char* kSeasonResetTrackerRewardProgressTemplate = "SeasonResetTrackerRewardProgress";

std::shared_ptr<Engine::GameObject> MakeSeasonResetTrackerRewardProgressTemplate();
void RegisterSeasonResetTrackerRewardProgressTemplate();

}  // namespace VNT::SeasonReset
