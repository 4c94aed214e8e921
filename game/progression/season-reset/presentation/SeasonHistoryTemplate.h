#pragma once
// The season history's screen template ("SeasonHistory"): the title, close, and the list of the
// shown season's trackers, a row each with its name and value; the tier points' row also shows the
// tier its value reached. Registered, with the main router's link to its view type
// ("vnt://seasonhistory"), by the module entry's template registration.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::SeasonReset {

inline constexpr const char* kSeasonHistoryTemplate = "SeasonHistory";

std::shared_ptr<Engine::GameObject> MakeSeasonHistoryTemplate();
void RegisterSeasonHistoryTemplate();

}  // namespace VNT::SeasonReset
