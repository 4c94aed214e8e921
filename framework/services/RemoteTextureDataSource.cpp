#include "framework/services/RemoteTextureDataSource.h"

namespace Orvex::Services {

Engine::Task<std::shared_ptr<Engine::Texture2D>> RemoteTextureDataSource::GetTexture2DAsync(std::string url) {
  // A coroutine, so that a client refusing the address at once still fails the task, not the call.
  auto texture = co_await _apiClient->GetTexture2DAsync(std::move(url));
  co_return texture;
}

}  // namespace Orvex::Services
