#include "game/leagues/screens/bootstrap/LeagueScreensModule.h"

#include "game/leagues/screens/bootstrap/LeagueOverlayAssetTypes.h"

namespace VNT::Leagues {

void LeagueScreensModule::RegisterAssetTypes() { RegisterLeagueOverlayAssetTypes(); }

}  // namespace VNT::Leagues
