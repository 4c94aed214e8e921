#pragma once
// The track of canvas-group alpha clips, bound to the group they fade.
#include "framework/ui/timeline/CanvasGroupTweenClipBehaviour.h"
#include "framework/ui/timeline/TweenTrack.h"

namespace Orvex::UI {

class CanvasGroupTweenTrack : public TweenTrack<CanvasGroupTweenClipBehaviour, Engine::CanvasGroup> {
 public:
  std::string displayName() const override { return "CanvasGroup Clip"; }
};

}  // namespace Orvex::UI
