#include "framework/services/RemoteTextureDataSource.h"

#include "engine/ui/Sprite.h"
#include "framework/services/memory/RefSprite.h"

namespace Orvex::Services {

Engine::Task<std::shared_ptr<Engine::Texture2D>> RemoteTextureDataSource::GetTexture2DAsync(std::string url) {
  // A coroutine, so that a client refusing the address at once still fails the task, not the call.
  auto texture = co_await _apiClient->GetTexture2DAsync(std::move(url));
  co_return texture;
}

Engine::Task<std::shared_ptr<RefSprite>> RemoteTextureDataSource::GetSpriteReferenceAsync(std::string url) {
  std::shared_ptr<Engine::Texture2D> texture;
  try {
    texture = co_await GetTexture2DAsync(std::move(url));
  } catch (...) {
    co_return nullptr;  // a failed download is no holder, never a failure
  }
  std::shared_ptr<Engine::Sprite> sprite;
  if (texture) {
    sprite = Engine::Sprite::Create({.texture = texture,
                                     .rect = {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                                     .pivot = {0.5f, 0.5f},
                                     .pixelsPerUnit = 100});
  }
  co_return std::make_shared<RefSprite>(std::move(sprite), false);
}

}  // namespace Orvex::Services
