#pragma once
// The track of transform tween clips, bound to the transform they animate.
#include "engine/ui/RectTransform.h"
#include "framework/ui/timeline/TransformTweenClipBehaviour.h"
#include "framework/ui/timeline/TweenTrack.h"

namespace Orvex::UI {

class TransformTweenTrack : public TweenTrack<TransformTweenClipBehaviour, Engine::RectTransform> {
 public:
  std::string displayName() const override { return "Transform Clip"; }
};

}  // namespace Orvex::UI
