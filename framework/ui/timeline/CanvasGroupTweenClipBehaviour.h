#pragma once
// Scrubs an alpha tween of the bound canvas group from `fromValue` to `toValue`. In editor
// preview a stopped graph gives the group its alpha from when the graph was built back.
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/timeline/TweenClipBehaviour.h"

namespace Orvex::UI {

class CanvasGroupTweenClipBehaviour : public TweenClipBehaviour<Engine::CanvasGroup, float> {
 public:
  float GetValueFromBinding(Engine::CanvasGroup& group) override { return group.alpha(); }
  Engine::Tween GenerateTween() override;
  void OnGraphStop(Engine::Playable playable) override;
};

}  // namespace Orvex::UI
