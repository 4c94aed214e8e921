#pragma once
// The challenge screens' templates, made in code where the game has editor ones and registered by
// key from the challenge screens' module entry: the challenge overview ("ChallengeOverview": the
// section tabs, the sections side by side with their row template, the empty and failed text), the
// group screen ("ChallengeGroup") and
// the challenge tile ("ChallengeTile"), which the Home dashboard places among its tiles. The
// overview's and the group screen's links are added to the main router. Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Missions {

inline constexpr const char* kChallengeOverviewTemplate = "ChallengeOverview";
inline constexpr const char* kChallengeTileTemplate = "ChallengeTile";
inline constexpr const char* kChallengeGroupTemplate = "ChallengeGroup";

std::shared_ptr<Engine::GameObject> MakeChallengeOverviewTemplate();
// The group screen: the group's status and claim, the members' list.
std::shared_ptr<Engine::GameObject> MakeChallengeGroupTemplate();
// Made inactive: the page that places it parents it, then activates it.
std::shared_ptr<Engine::GameObject> MakeChallengeTileTemplate();

void RegisterChallengeScreenTemplates();

}  // namespace VNT::Missions
