#pragma once
// The counted holder of a sprite made over a downloaded texture: it owns both, and destroys the
// texture first, then the sprite, when the last reference is given back (or when disposed).
#include <memory>

#include "engine/ui/Sprite.h"
#include "framework/core/foundation/IDisposable.h"
#include "framework/services/memory/RefCount.h"

namespace Orvex::Services {

class RefSprite : public RefCount<Engine::Sprite>, public Core::IDisposable {
 public:
  RefSprite(std::shared_ptr<Engine::Sprite> sprite, bool locked) : RefCount<Engine::Sprite>(std::move(sprite), locked) {}

  void Release(bool forceRelease) override;
  // Destroys sprite and texture whatever the count.
  void Dispose() override { Release(true); }
};

}  // namespace Orvex::Services
