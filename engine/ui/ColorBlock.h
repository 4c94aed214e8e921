#pragma once
// The tint of a selectable's target graphic in each of its states, times colorMultiplier.
#include "engine/base/Color.h"

namespace Engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
  Color pressedColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
  Color selectedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
  Color disabledColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;

  static ColorBlock defaultColorBlock() { return {}; }
  bool operator==(const ColorBlock&) const = default;
};

}  // namespace Engine
