/*
 * Polls the director on every update and renews the boost while it plays; without one, nothing
 * happens.
 */
#include "framework/services/performance/RefreshRateTimelineDirectorAnimationBooster.h"

namespace Orvex::Performance {

void RefreshRateTimelineDirectorAnimationBooster::Update() {
  const auto* director = _playableDirector.get();
  if (director && director->state() == Engine::PlayState::Playing) Boost(OneFrameStep());
}

}  // namespace Orvex::Performance
