#pragma once
// The content version's two data sources. VersionDataSource asks "api/v1/version";
// VersionCachedDataSource keeps its answer under "Version" in the shared cache for 365 days.
//
// Every module that requests content builds (or resolves) such a pair over the one shared cache,
// so all of them read the same "Version" entry: whichever asks first fetches it, the others take
// it from the cache. Simultaneous first requests are not merged: each may fetch, and the last to
// arrive stays stored.
#include <chrono>
#include <memory>
#include <string>

#include "framework/content/core/IVersionDataSource.h"
#include "framework/core/api/BaseApiDataSource.h"
#include "framework/core/api/BaseCachedDataSource.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Content {

inline constexpr std::chrono::hours kContentLifetime{365 * 24};

class VersionDataSource : public Core::BaseApiDataSource, public IVersionDataSource {
 public:
  using Dependencies = Core::Deps<Core::IApiClient>;
  using Core::BaseApiDataSource::BaseApiDataSource;

  // GET "api/v1/version"; a 404 gives none.
  Engine::Task<VersionPtr> GetAsync() override;
};

class VersionCachedDataSource : public Core::BaseCachedDataSource<IVersionDataSource>, public IVersionDataSource {
 public:
  using Core::BaseCachedDataSource<IVersionDataSource>::BaseCachedDataSource;

  static std::string GetCacheKey() { return "Version"; }

  // The cached version, else the inner answer, stored when it is a value.
  Engine::Task<VersionPtr> GetAsync() override;
};

}  // namespace Orvex::Content
