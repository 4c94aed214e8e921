#pragma once
// Shows a random sprite from a list on an image, at wake (when _randomizeOnAwake) and on every
// RandomizeSprite. With _forceDifferentSprite, once it has chosen it never picks the sprite the image
// shows again (the first choice may repeat the template's sprite). Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Orvex::UI {

class ImageSpriteRandomizerComponent : public Engine::Component {
 public:
  void RandomizeSprite();

  Engine::ComponentRef<Engine::Image> _targetImageView;
  bool _forceDifferentSprite = false;
  bool _randomizeOnAwake = false;
  std::vector<std::shared_ptr<Engine::Sprite>> _spriteOptions;

 protected:
  void Awake() override;

 private:
  bool _randomizedSpriteOnce = false;
};

}  // namespace Orvex::UI
