#pragma once
// The challenge screens' templates, made in code where the game has editor ones and registered by
// key from the challenge screens' module entry: the challenge overview ("ChallengeOverview": the
// section tabs, the sections side by side with their row template, the empty and failed text) and
// the challenge tile ("ChallengeTile"), which the Home dashboard places among its tiles. The
// overview's link is added to the main router. Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Missions {

inline constexpr const char* kChallengeOverviewTemplate = "ChallengeOverview";
inline constexpr const char* kChallengeTileTemplate = "ChallengeTile";

std::shared_ptr<Engine::GameObject> MakeChallengeOverviewTemplate();
// Made inactive: the page that places it parents it, then activates it.
std::shared_ptr<Engine::GameObject> MakeChallengeTileTemplate();

void RegisterChallengeScreenTemplates();

}  // namespace VNT::Missions
