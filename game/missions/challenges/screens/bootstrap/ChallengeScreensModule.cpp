/*
 * Ties the challenge screens into start-up by pairing four concrete views with their interfaces in
 * the view type registry and passing template registration on to a shared function.
 */
#include "game/missions/challenges/screens/bootstrap/ChallengeScreensModule.h"

#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "game/missions/challenges/screens/ChallengeOverviewScreens.h"
#include "game/missions/challenges/screens/ChallengePlayerSelectScreen.h"
#include "game/missions/challenges/screens/ChallengeScreenTemplates.h"
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"

namespace VNT::Missions {

void RegisterChallengeScreenViewTypes() {
  using Orvex::Presentation::ViewTypeRegistry::Register;
  Register<ChallengeSolveView, IChallengeSolveView>();
  Register<ChallengePlayerSelectView, IChallengePlayerSelectView>();
  Register<ChallengeGroupView, IChallengeGroupView>();
  Register<ChallengeOverViewView, IChallengeOverViewView>();
}

// The container goes unused because the registry is reached without it, which lets the free
// function run without a module.
void ChallengeScreensModule::RegisterPresentation(Container&) { RegisterChallengeScreenViewTypes(); }

void ChallengeScreensModule::RegisterTemplates() { RegisterChallengeScreenTemplates(); }

}  // namespace VNT::Missions
