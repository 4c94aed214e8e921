#pragma once
// The account's links read through the shared cache under "ExternalConnection" for 365 days. A new
// link is merged into the cached list (same id replaced, else appended; a list of one when none is
// cached). A delete loads the list first (so the removal can be mirrored), asks the server, and
// removes the link from the cached list only when the server confirmed it.
#include <chrono>

#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/services/authentication/data/IExternalConnectionDataSource.h"

namespace Orvex::Authentication {

class ExternalConnectionCachedDataSource final : public Core::BaseCachedDataSource<IExternalConnectionDataSource>,
                                                 public IExternalConnectionDataSource,
                                                 public std::enable_shared_from_this<ExternalConnectionCachedDataSource> {
 public:
  static constexpr const char* kCacheKey = "ExternalConnection";
  static constexpr std::chrono::hours kLifetime{365 * 24};

  using Core::BaseCachedDataSource<IExternalConnectionDataSource>::BaseCachedDataSource;

  static std::string GetCacheKey() { return kCacheKey; }

  Engine::Task<ExternalConnectionList> GetAllAsync() override;
  Engine::Task<ExternalConnectionPtr> AddExternalConnectionAsync(AuthenticationPlatform authenticationPlatform,
                                                                 Credentials parameters) override;
  Engine::Task<bool> DeleteExternalConnectionAsync(std::int64_t id) override;
};

}  // namespace Orvex::Authentication
