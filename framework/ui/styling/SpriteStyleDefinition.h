#pragma once
// A tint and a sprite for image views. The colour is set first, then the sprite through the image
// view's sprite property, so its sprite-changed event fires (a null sprite is assigned too).
#include <memory>

#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/styling/BaseStyleDefinition.h"

namespace Orvex::UI {

class SpriteStyleDefinition : public BaseStyleDefinition {
 public:
  Engine::Color color{1, 1, 1, 1};
  std::shared_ptr<Engine::Sprite> sprite;

  void ApplyStyle(UIImageView* imageView) const;
  void ApplyStyle(const std::vector<Engine::ComponentRef<UIImageView>>* imageViews) const;
};

}  // namespace Orvex::UI
