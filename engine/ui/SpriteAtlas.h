#pragma once
// A sprite atlas: one texture that many sprites are packed into, loaded after the sprites that
// refer to it may already be in use (they then have no texture). Registering the atlas gives each
// of its sprites the texture and raises SpriteAtlasManager::atlasRegistered(), so images waiting for
// it can redraw.
//
//   auto atlas = std::make_shared<SpriteAtlas>("Icons", texture, std::vector{coin, gem});
//   SpriteAtlasManager::Register(atlas);   // coin and gem now have the texture; listeners hear it
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace Engine {

class Sprite;
class Texture2D;

class SpriteAtlas {
 public:
  SpriteAtlas(std::string name, std::shared_ptr<Texture2D> texture, std::vector<std::shared_ptr<Sprite>> sprites)
      : name_(std::move(name)), texture_(std::move(texture)), sprites_(std::move(sprites)) {}

  const std::string& name() const noexcept { return name_; }
  const std::shared_ptr<Texture2D>& texture() const noexcept { return texture_; }
  const std::vector<std::shared_ptr<Sprite>>& sprites() const noexcept { return sprites_; }
  // Whether `sprite` is one of this atlas's sprites.
  bool CanBindTo(const Sprite* sprite) const;

 private:
  std::string name_;
  std::shared_ptr<Texture2D> texture_;
  std::vector<std::shared_ptr<Sprite>> sprites_;
};

namespace SpriteAtlasManager {

// Gives the atlas's sprites its texture, then raises atlasRegistered(atlas).
void Register(const std::shared_ptr<SpriteAtlas>& atlas);
Event<std::shared_ptr<SpriteAtlas>>& atlasRegistered();

}  // namespace SpriteAtlasManager
}  // namespace Engine
