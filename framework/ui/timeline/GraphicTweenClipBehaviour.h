#pragma once
// Scrubs a colour tween of the bound graphic from `fromValue` to `toValue`. In editor preview
// (the application not playing) a stopped graph gives the graphic its colour from when the graph
// was built back.
#include "engine/base/Color.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/timeline/TweenClipBehaviour.h"

namespace Orvex::UI {

class GraphicTweenClipBehaviour : public TweenClipBehaviour<Engine::Graphic, Engine::Color> {
 public:
  Engine::Color GetValueFromBinding(Engine::Graphic& graphic) override { return graphic.color(); }
  Engine::Tween GenerateTween() override;
  void OnGraphStop(Engine::Playable playable) override;
};

}  // namespace Orvex::UI
