#include "game/match/bootstrap/MatchModule.h"

#include "game/match/bootstrap/MatchOverlayAssetTypes.h"
#include "game/match/presentation/MatchPlayTexts.h"

namespace VNT::Match {

void MatchModule::RegisterAssetTypes() {
  RegisterMatchOverlayAssetTypes();
  RegisterMatchPlayTextAssetTypes();
}

}  // namespace VNT::Match
