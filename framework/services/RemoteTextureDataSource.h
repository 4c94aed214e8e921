#pragma once
// The remote-texture source over the game-server client's image download
// (IApiClient::GetTexture2DAsync): a GET of the absolute address, answered from the HTTP response
// cache while that entry is fresh, decoded on a worker. The client's rule holds: https only,
// plain http on loopback alone; any other address fails the task before a connection is made.
// GetSpriteReferenceAsync makes a sprite over the whole texture (pivot in the centre, 100 pixels a
// unit) in a new holder of count 1, and answers no holder when the download failed.
#include <memory>
#include <string>

#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/IRemoteTextureDataSource.h"

namespace Orvex::Services {

class RemoteTextureDataSource : public Core::BaseApiDataSource, public IRemoteTextureDataSource {
 public:
  using Dependencies = Core::Deps<Core::IApiClient>;
  explicit RemoteTextureDataSource(std::shared_ptr<Core::IApiClient> apiClient)
      : Core::BaseApiDataSource(std::move(apiClient)) {}

  Engine::Task<std::shared_ptr<RefSprite>> GetSpriteReferenceAsync(std::string url) override;
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string url) override;
};

}  // namespace Orvex::Services
