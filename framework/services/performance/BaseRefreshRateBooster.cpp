/*
 * Reads the engine's time setting on each call, so a changed maximum counts.
 */
#include "framework/services/performance/BaseRefreshRateBooster.h"

#include "engine/core/Runtime.h"

namespace Orvex::Performance {

float BaseRefreshRateBooster::OneFrameStep() { return Engine::Time::maximumDeltaTime(); }

}  // namespace Orvex::Performance
