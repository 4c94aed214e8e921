#pragma once
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"

namespace Orvex::Performance {

// Every frame in which one of the effects (looked at in order, missing ones skipped) has a live
// particle: a boost of 0.1 s, so the rate drops 0.1 s after the last particle died.
class ParticleSystemBooster : public BaseRefreshRateBooster {
 public:
  static constexpr float kBoostDuration = 0.1f;

  std::vector<Engine::ComponentRef<Engine::ParticleSystem>> _particleSystems;

 protected:
  void Update() override;
};

}  // namespace Orvex::Performance
