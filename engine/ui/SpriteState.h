#pragma once
// The sprites a selectable's target image shows per state under Transition::SpriteSwap (none:
// the image's own sprite). Controls built on a selectable also read them directly (a check box
// shows its selected-state and disabled-state sprites).
#include <memory>

namespace Engine {

class Sprite;

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
  bool operator==(const SpriteState&) const = default;
};

}  // namespace Engine
