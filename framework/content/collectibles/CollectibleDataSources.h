#pragma once
// The collectible data sources, each cached for 365 days: the content ("api/v2/content/collectibles"
// under the content version, "Collectible"), the owned ones ("api/v2/user/collectibles",
// "UserCollectible") and the active ones ("api/v2/user/activecollectibles", "UserActiveCollectible").
//
// Setting one active (POST "api/v2/user/activecollectibles" with {"collectibleId": id}) goes through
// the cached source: no answer leaves the cache alone and gives none; an answer replaces the cached
// entry of its type (or, with no list cached, becomes the list alone), and the list lives 365 days
// anew. The server's answer decides what is active; the client never derives it.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/content/collectibles/Collectible.h"
#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

class ICollectibleDataSource {
 public:
  virtual ~ICollectibleDataSource() = default;
  virtual Engine::Task<CollectibleList> GetAllAsync() = 0;
};

class CollectibleDataSource : public BaseVersionApiDataSource, public ICollectibleDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<CollectibleList> GetAllAsync() override;
};

class CollectibleCachedDataSource : public Core::BaseCachedDataSource<ICollectibleDataSource>,
                                    public ICollectibleDataSource {
 public:
  using Core::BaseCachedDataSource<ICollectibleDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Collectible"; }
  Engine::Task<CollectibleList> GetAllAsync() override;
};

class IUserCollectibleDataSource {
 public:
  virtual ~IUserCollectibleDataSource() = default;
  virtual Engine::Task<UserCollectibleList> GetAllAsync() = 0;
};

class UserCollectibleDataSource : public Core::BaseApiDataSource, public IUserCollectibleDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<UserCollectibleList> GetAllAsync() override;
};

class UserCollectibleCachedDataSource : public Core::BaseCachedDataSource<IUserCollectibleDataSource>,
                                        public IUserCollectibleDataSource {
 public:
  using Core::BaseCachedDataSource<IUserCollectibleDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "UserCollectible"; }
  Engine::Task<UserCollectibleList> GetAllAsync() override;
};

class IUserActiveCollectibleDataSource {
 public:
  virtual ~IUserActiveCollectibleDataSource() = default;
  virtual Engine::Task<UserActiveCollectibleList> GetAllAsync() = 0;
  virtual Engine::Task<UserActiveCollectiblePtr> SetActiveAsync(std::int64_t collectibleId) = 0;
};

class UserActiveCollectibleDataSource : public Core::BaseApiDataSource, public IUserActiveCollectibleDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<UserActiveCollectibleList> GetAllAsync() override;
  Engine::Task<UserActiveCollectiblePtr> SetActiveAsync(std::int64_t collectibleId) override;
};

class UserActiveCollectibleCachedDataSource : public Core::BaseCachedDataSource<IUserActiveCollectibleDataSource>,
                                              public IUserActiveCollectibleDataSource {
 public:
  using Core::BaseCachedDataSource<IUserActiveCollectibleDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "UserActiveCollectible"; }
  Engine::Task<UserActiveCollectibleList> GetAllAsync() override;
  Engine::Task<UserActiveCollectiblePtr> SetActiveAsync(std::int64_t collectibleId) override;

 private:
  static Engine::Task<UserActiveCollectiblePtr> SetActive(std::shared_ptr<IUserActiveCollectibleDataSource> inner,
                                                          std::shared_ptr<Core::ICache> cache, std::int64_t collectibleId);
};

}  // namespace Orvex::Content
