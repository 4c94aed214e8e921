#pragma once
// A clip that tweens its track's graphic's colour from `fromValue` to `toValue`.
#include "engine/base/Color.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/timeline/GraphicTweenClipBehaviour.h"
#include "framework/ui/timeline/TweenClip.h"

namespace Orvex::UI {

class GraphicTweenClip : public TweenClip<Engine::Color, Engine::Graphic, GraphicTweenClipBehaviour> {};

}  // namespace Orvex::UI
