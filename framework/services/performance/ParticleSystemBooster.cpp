/*
 * Requests a boost as soon as one listed effect has live particles, then skips the remaining
 * effects that frame.
 */
#include "framework/services/performance/ParticleSystemBooster.h"

namespace Orvex::Performance {

void ParticleSystemBooster::Update() {
  for (const auto& reference : _particleSystems) {
    const auto* particles = reference.get();
    if (particles && particles->particleCount() > 0) {
      Boost(kBoostDuration);
      return;
    }
  }
}

}  // namespace Orvex::Performance
