/*
 * Loads the product tracks from the server, with a caching layer that asks the inner source
 * through a callback.
 */
#include "framework/economy/data/ProductTrack.h"

#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Economy {

Engine::Task<ProductTrackList> ProductTrackDataSource::GetAllAsync() {
  return ExecuteAsync<ProductTrackList>("api/v2/content/producttracks");
}

Engine::Task<ProductTrackList> ProductTrackCachedDataSource::GetAllAsync() {
  // The callback captures this local copy and so does not need the cached source itself.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<ProductTrackList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                  Content::kContentLifetime);
}

}  // namespace Orvex::Economy
