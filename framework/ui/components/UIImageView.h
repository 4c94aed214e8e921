#pragma once
// The framework's image: the toolkit's image whose sprite assignment is announced. Assigning
// through SetSprite(sprite) raises onSpriteChanged every time (also for the same sprite again);
// SetSprite(sprite, false) assigns silently. Listeners run in the order they were added.
#include <memory>

#include "engine/base/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class UIImageView : public Engine::Image {
 public:
  Engine::RectTransform& rectTransform() const { return internal::RequireRectTransform(*this); }

  using Engine::Image::sprite;
  void SetSprite(std::shared_ptr<Engine::Sprite> newSprite) { SetSprite(std::move(newSprite), true); }
  void SetSprite(std::shared_ptr<Engine::Sprite> newSprite, bool notifyListeners) {
    Engine::Image::SetSprite(std::move(newSprite));
    if (notifyListeners) onSpriteChanged.Raise();
  }

  Engine::Event<> onSpriteChanged;
};

}  // namespace Orvex::UI
