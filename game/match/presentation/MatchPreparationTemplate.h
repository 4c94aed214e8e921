#pragma once
// The match preparation checklist's screen template ("MatchPreparation"): the title, the progress
// bar and one row per step of the application's checklist (the collection the start-up registered),
// in its order, the step's call to action as the row's button. The back key closes it. Registered,
// with the main router's link to it, by the match module's template registration.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Match {

inline constexpr const char* kMatchPreparationTemplate = "MatchPreparation";

// Without a registered checklist the screen has the bar and no rows.
std::shared_ptr<Engine::GameObject> MakeMatchPreparationTemplate();
void RegisterMatchPreparationTemplate();

}  // namespace VNT::Match
