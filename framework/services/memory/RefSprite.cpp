/*
 * Lets the holder's count decide when the sprite and its texture are destroyed.
 */
#include "framework/services/memory/RefSprite.h"

#include "engine/content/Texture2D.h"

namespace Orvex::Services {

void RefSprite::Release(bool forceRelease) {
  // Comes first because it does the counting: a release after a forced one still lowers the count.
  if (!ShouldRelease(forceRelease)) return;
  if (!refObject || refObject->IsDestroyed()) return;
  if (const auto& texture = refObject->texture()) texture->Destroy();
  refObject->Destroy();
}

}  // namespace Orvex::Services
