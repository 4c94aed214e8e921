#pragma once
// A clip that tweens its track's canvas group's alpha from `fromValue` to `toValue`.
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/timeline/CanvasGroupTweenClipBehaviour.h"
#include "framework/ui/timeline/TweenClip.h"

namespace Orvex::UI {

class CanvasGroupTweenClip : public TweenClip<float, Engine::CanvasGroup, CanvasGroupTweenClipBehaviour> {};

}  // namespace Orvex::UI
