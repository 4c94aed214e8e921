#pragma once
#include "engine/anim/PlayableDirector.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"

namespace Orvex::Performance {

// Every frame in which the timeline director plays: a boost of one maximum frame step.
class RefreshRateTimelineDirectorAnimationBooster : public BaseRefreshRateBooster {
 public:
  Engine::ComponentRef<Engine::PlayableDirector> _playableDirector;

 protected:
  void Update() override;
};

}  // namespace Orvex::Performance
