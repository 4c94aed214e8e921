#pragma once
// The remote-picture source through the shared in-memory cache: "Sprite/<url>" holds the address's
// sprite holder and "Texture2D/<url>" its texture, both for 365 days. A live holder is shared at
// once (the task is complete when the call returns, so re-binding a shown picture never flickers);
// a holder that is destroying, or whose sprite was destroyed by a forced release, counts as missing
// and the address is downloaded again. The cache entry owns no reference of its own. Requests in
// flight are not merged: two early askers download twice, and the answer stored last is shared.
#include <chrono>
#include <memory>
#include <string>

#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/IRemoteTextureDataSource.h"

namespace Orvex::Services {

class RemoteTextureCachedDataSource : public Core::BaseCachedDataSource<IRemoteTextureDataSource>,
                                      public IRemoteTextureDataSource {
 public:
  static constexpr std::chrono::hours kLifetime{365 * 24};

  RemoteTextureCachedDataSource(std::shared_ptr<IRemoteTextureDataSource> innerComponent,
                                std::shared_ptr<Core::ICache> cache)
      : Core::BaseCachedDataSource<IRemoteTextureDataSource>(std::move(innerComponent), std::move(cache)) {}

  static std::string GetCacheKeyForSprite(const std::string& url) { return "Sprite/" + url; }
  static std::string GetCacheKeyForTexture2D(const std::string& url) { return "Texture2D/" + url; }

  Engine::Task<std::shared_ptr<RefSprite>> GetSpriteReferenceAsync(std::string url) override;
  Engine::Task<std::shared_ptr<Engine::Texture2D>> GetTexture2DAsync(std::string url) override;

 private:
  Engine::Task<std::shared_ptr<RefSprite>> Download(std::string url);
};

}  // namespace Orvex::Services
