#pragma once
// A reference to a single sprite asset, by its asset id (GUID). Main thread only.
#include <string>

#include "engine/content/AssetReference.h"
#include "engine/ui/Sprite.h"

namespace Orvex::UI {

class AssetReferenceSprite : public Engine::AssetReferenceT<Engine::Sprite> {
 public:
  using Engine::AssetReferenceT<Engine::Sprite>::AssetReferenceT;
};

}  // namespace Orvex::UI
