#include "game/match/bootstrap/MatchModule.h"

#include "game/match/bootstrap/MatchOverlayAssetTypes.h"

namespace VNT::Match {

void MatchModule::RegisterAssetTypes() { RegisterMatchOverlayAssetTypes(); }

}  // namespace VNT::Match
