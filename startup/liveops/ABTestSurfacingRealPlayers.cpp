/*
 * Gates a sprite change on a Boolean variable, where an unlinked variable counts as false.
 */
#include "startup/liveops/ABTestSurfacingRealPlayers.h"

namespace VNT::LiveOps {

void ABTestSurfacingRealPlayers::RandomizeSprite() {
  if (!_remoteConfigBoolVariable || !_remoteConfigBoolVariable->value) return;
  if (auto* randomizer = _imageSpriteRandomizerComponent.get()) randomizer->RandomizeSprite();
}

}  // namespace VNT::LiveOps
