#pragma once
// The pack data sources, each cached for 365 days: the catalogue ("api/v2/content/packs" under the
// content version, "Pack") and the owned packs ("api/v2/user/packs", "UserPack"; a 404 gives none).
//
// Opening (PUT "api/v2/user/packs/{owned id}/open") and claiming a pick option (PUT
// "/api/v2/user/packs/pickoptions/{option id}"; the pack's id is not sent) carry no body. Through the
// cached source, once an answer is present, every owned pack with that id leaves the cached list
// (expiry kept; nothing to do with no list); a failure or an absent answer leaves it alone.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/content/core/BaseVersionApiDataSource.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/content/packs/Pack.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

class IPackDataSource {
 public:
  virtual ~IPackDataSource() = default;
  virtual Engine::Task<PackList> GetAllAsync() = 0;
};

class PackDataSource : public BaseVersionApiDataSource, public IPackDataSource {
 public:
  using BaseVersionApiDataSource::BaseVersionApiDataSource;
  Engine::Task<PackList> GetAllAsync() override;
};

class PackCachedDataSource : public Core::BaseCachedDataSource<IPackDataSource>, public IPackDataSource {
 public:
  using Core::BaseCachedDataSource<IPackDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "Pack"; }
  Engine::Task<PackList> GetAllAsync() override;
};

class IUserPackDataSource {
 public:
  virtual ~IUserPackDataSource() = default;
  virtual Engine::Task<UserPackList> GetAllAsync() = 0;
  virtual Engine::Task<UserEntityReferenceList> OpenPackAsync(std::int64_t packId) = 0;
  virtual Engine::Task<UserEntityReferencePtr> PickOptionAsync(std::int64_t packId, std::int64_t optionId) = 0;
};

class UserPackDataSource : public Core::BaseApiDataSource, public IUserPackDataSource {
 public:
  using Core::BaseApiDataSource::BaseApiDataSource;
  Engine::Task<UserPackList> GetAllAsync() override;
  Engine::Task<UserEntityReferenceList> OpenPackAsync(std::int64_t packId) override;
  Engine::Task<UserEntityReferencePtr> PickOptionAsync(std::int64_t packId, std::int64_t optionId) override;
};

class UserPackCachedDataSource : public Core::BaseCachedDataSource<IUserPackDataSource>, public IUserPackDataSource {
 public:
  using Core::BaseCachedDataSource<IUserPackDataSource>::BaseCachedDataSource;
  static std::string GetCacheKey() { return "UserPack"; }
  Engine::Task<UserPackList> GetAllAsync() override;
  Engine::Task<UserEntityReferenceList> OpenPackAsync(std::int64_t packId) override;
  Engine::Task<UserEntityReferencePtr> PickOptionAsync(std::int64_t packId, std::int64_t optionId) override;

 private:
  static Engine::Task<UserEntityReferenceList> Open(std::shared_ptr<IUserPackDataSource> inner,
                                                   std::shared_ptr<Core::ICache> cache, std::int64_t packId);
  static Engine::Task<UserEntityReferencePtr> Pick(std::shared_ptr<IUserPackDataSource> inner,
                                                   std::shared_ptr<Core::ICache> cache, std::int64_t packId,
                                                   std::int64_t optionId);
};

}  // namespace Orvex::Content
