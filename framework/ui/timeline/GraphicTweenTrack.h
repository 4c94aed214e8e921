#pragma once
// The track of graphic colour clips, bound to the graphic they colour.
#include "framework/ui/timeline/GraphicTweenClipBehaviour.h"
#include "framework/ui/timeline/TweenTrack.h"

namespace Orvex::UI {

class GraphicTweenTrack : public TweenTrack<GraphicTweenClipBehaviour, Engine::Graphic> {
 public:
  std::string displayName() const override { return "Graphic Clip"; }
};

}  // namespace Orvex::UI
