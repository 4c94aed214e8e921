#pragma once
#include <optional>

#include "engine/anim/AnimationSequenceController.h"
#include "engine/base/Event.h"
#include "framework/services/performance/BaseRefreshRateBooster.h"

namespace Orvex::Performance {

// Every progress report of the controller's running sequence: a boost of one maximum frame step.
class RefreshRateAnimationSequenceControllerBooster : public BaseRefreshRateBooster {
 public:
  Engine::ComponentRef<Engine::AnimationSequenceController> _animationSequenceController;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::ComponentRef<Engine::AnimationSequenceController> _listened;
  std::optional<Engine::Event<float>::Token> _token;
};

}  // namespace Orvex::Performance
