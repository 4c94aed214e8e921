#pragma once
// The season-reset tracker's screen template ("SeasonResetTracker"): the title and countdown, the
// list of trackers (a cell per objective kind: roster strength, tier points, any other) with each
// one's title and progress, the column of step bars, the projected balance of the reset's currency
// and the button to that currency's event shop. Registered, with the main router's link to its view
// type (the navigation bar's tracker item routes by it), by the module entry's template registration.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::SeasonReset {

inline constexpr const char* kSeasonResetTrackerTemplate = "SeasonResetTracker";

std::shared_ptr<Engine::GameObject> MakeSeasonResetTrackerTemplate();
void RegisterSeasonResetTrackerTemplate();

}  // namespace VNT::SeasonReset
