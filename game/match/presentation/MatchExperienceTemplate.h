#pragma once
// The match experience's screen template ("MatchExperience", the league replay) where the game has
// an editor one: the field with its containers and carrier, the footer, the play list (quarter
// headers and play rows from inactive templates, stacked vertically), the clock and scores, and
// the indicators. No layout beyond what the code reads.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Match {

std::shared_ptr<Engine::GameObject> MakeMatchExperienceTemplate();

}  // namespace VNT::Match
