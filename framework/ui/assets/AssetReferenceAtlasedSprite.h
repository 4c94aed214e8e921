#pragma once
// A reference to one sprite inside a sprite atlas asset: the atlas's asset id (GUID) and the
// sprite's name, loaded as "<GUID>[<name>]". Main thread only.
#include <string>

#include "engine/content/AssetReference.h"
#include "engine/ui/Sprite.h"

namespace Orvex::UI {

class AssetReferenceAtlasedSprite : public Engine::AssetReferenceT<Engine::Sprite> {
 public:
  AssetReferenceAtlasedSprite() = default;
  AssetReferenceAtlasedSprite(std::string atlasGuid, std::string spriteName)
      : Engine::AssetReferenceT<Engine::Sprite>(std::move(atlasGuid)) {
    SetSubObjectName(std::move(spriteName));
  }
};

}  // namespace Orvex::UI
