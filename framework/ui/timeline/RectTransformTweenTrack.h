#pragma once
// The track of rect-transform tween clips, bound to the rect transform they animate.
#include "engine/ui/RectTransform.h"
#include "framework/ui/timeline/RectTransformTweenClipBehaviour.h"
#include "framework/ui/timeline/TweenTrack.h"

namespace Orvex::UI {

class RectTransformTweenTrack : public TweenTrack<RectTransformTweenClipBehaviour, Engine::RectTransform> {
 public:
  std::string displayName() const override { return "RectTransform Clip"; }
};

}  // namespace Orvex::UI
