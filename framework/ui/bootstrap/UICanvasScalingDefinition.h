#pragma once
// One canvas-scaling choice of the UI settings: reference dimensions (in either order) and the
// match between width (0) and height (1) to use for screens of about that aspect ratio.
#include <algorithm>

#include "engine/base/Vector2.h"

namespace Orvex::UI {

struct UICanvasScalingDefinition {
  Engine::Vector2 ScreenDimensions;
  float MatchWidthOrHeight = 0;

  // min / max of the dimensions: portrait and landscape give the same ratio, at most 1.
  float GetAspectRatio() const {
    return std::min(ScreenDimensions.x, ScreenDimensions.y) / std::max(ScreenDimensions.x, ScreenDimensions.y);
  }
};

}  // namespace Orvex::UI
