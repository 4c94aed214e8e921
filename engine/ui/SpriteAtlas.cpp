/*
 * Hands an atlas's texture to its sprites and then announces the atlas, in that order, so
 * listeners already find the sprites textured. A null atlas is ignored and raises nothing.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/ui/Sprite.h"

namespace Engine {

bool SpriteAtlas::CanBindTo(const Sprite* sprite) const {
  for (const auto& s : sprites_)
    if (s.get() == sprite) return true;
  return false;
}

namespace SpriteAtlasManager {

void Register(const std::shared_ptr<SpriteAtlas>& atlas) {
  if (!atlas) return;
  for (const auto& s : atlas->sprites())
    if (s) s->SetTexture(atlas->texture());
  atlasRegistered().Raise(atlas);
}

Event<std::shared_ptr<SpriteAtlas>>& atlasRegistered() {
  static Event<std::shared_ptr<SpriteAtlas>> event;
  return event;
}

}  // namespace SpriteAtlasManager
}  // namespace Engine
