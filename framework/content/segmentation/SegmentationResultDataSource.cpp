/*
 * Fetches the player's segmentation and keeps it cached. A get goes to the cache first and reaches
 * the inner source on a miss, while a refresh goes to the inner source at once and then overwrites
 * the entry under the same key.
 */
#include "framework/content/segmentation/SegmentationResultDataSource.h"

#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

namespace {

// Holds the inner source and the cache itself across the wait, not the data source.
Engine::Task<SegmentationResultPtr> RefreshInto(std::shared_ptr<ISegmentationResultDataSource> inner,
                                                std::shared_ptr<Core::ICache> cache) {
  SegmentationResultPtr result = co_await inner->RefreshAsync();
  // A failed request throws at the wait above and a null answer is skipped here, so in both cases
  // the earlier entry stays; a value is stored with a full new lifetime.
  if (result) cache->AddOrUpdate(SegmentationResultCachedDataSource::GetCacheKey(), result, kContentLifetime);
  co_return result;
}

}  // namespace

// Without a cache there is nothing to reuse, so a get is a request as well.
Engine::Task<SegmentationResultPtr> SegmentationResultDataSource::GetAsync() { return RefreshAsync(); }

Engine::Task<SegmentationResultPtr> SegmentationResultDataSource::RefreshAsync() {
  return _apiClient->GetAsync<SegmentationResultPtr>("api/v1/contentids/active", true);
}

Engine::Task<SegmentationResultPtr> SegmentationResultCachedDataSource::GetAsync() {
  // The loader owns a copy of the pointer, so it needs no `this` when it runs.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<SegmentationResultPtr>(GetCacheKey(), [inner] { return inner->GetAsync(); },
                                                       kContentLifetime);
}

Engine::Task<SegmentationResultPtr> SegmentationResultCachedDataSource::RefreshAsync() {
  return RefreshInto(_innerComponent, _cache);
}

}  // namespace Orvex::Content
