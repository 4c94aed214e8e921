#pragma once
// The challenge screens' templates, made in code where the game has editor ones and registered by
// key from the challenge screens' module entry: the challenge overview ("ChallengeOverview": the
// section tabs, the sections side by side with their row template, the empty and failed text), the
// group screen ("ChallengeGroup"), the solve screen ("ChallengeSolve", with the requirements
// overlay embedded above its board), the player picker ("ChallengePlayerSelect") and
// the challenge tile ("ChallengeTile"), which the Home dashboard places among its tiles. The
// overview's, the group screen's, the solve screen's and the picker's links are added to the main router. Main
// thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Missions {

inline constexpr const char* kChallengeOverviewTemplate = "ChallengeOverview";
inline constexpr const char* kChallengeTileTemplate = "ChallengeTile";
inline constexpr const char* kChallengeGroupTemplate = "ChallengeGroup";
inline constexpr const char* kChallengeSolveTemplate = "ChallengeSolve";
inline constexpr const char* kChallengePlayerSelectTemplate = "ChallengePlayerSelect";

std::shared_ptr<Engine::GameObject> MakeChallengeOverviewTemplate();
// The group screen: the group's status and claim, the members' list.
std::shared_ptr<Engine::GameObject> MakeChallengeGroupTemplate();
// The solve screen: the challenge's status and reward button, the board of two rows of six slots
// (each its player's card or the empty look, and the button that picks a player), auto-fill,
// clear-all and claim.
std::shared_ptr<Engine::GameObject> MakeChallengeSolveTemplate();
// The player picker over the solve screen: the toggle for cards that cannot be sold, the owned
// cards a tap chooses from, the chosen card and the select button, below the band the solve
// screen's requirements overlay shows in.
std::shared_ptr<Engine::GameObject> MakeChallengePlayerSelectTemplate();
// Made inactive: the page that places it parents it, then activates it.
std::shared_ptr<Engine::GameObject> MakeChallengeTileTemplate();

void RegisterChallengeScreenTemplates();

}  // namespace VNT::Missions
