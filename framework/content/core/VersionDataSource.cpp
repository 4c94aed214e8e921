/*
 * Fetches the content version, through the cache or straight from the API.
 */
#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

Engine::Task<VersionPtr> VersionDataSource::GetAsync() {
  return _apiClient->GetAsync<VersionPtr>("api/v1/version", false);
}

Engine::Task<VersionPtr> VersionCachedDataSource::GetAsync() {
  // The lambda shares ownership of the inner source instead of capturing `this`.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<VersionPtr>(GetCacheKey(), [inner] { return inner->GetAsync(); }, kContentLifetime);
}

}  // namespace Orvex::Content
