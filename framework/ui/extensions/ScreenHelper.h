#pragma once
// Screen-space checks. Main thread only.
#include "engine/base/Vector2.h"

namespace Orvex::UI::ScreenHelper {

// Whether a point in pixels lies on the screen, its edges included.
bool IsWithinScreenBoundaries(Engine::Vector2 position);

}  // namespace Orvex::UI::ScreenHelper
