/*
 * Fetches the collectible lists from the API and keeps them in the cache. Each cached source wraps
 * an inner one and calls it only to fill its key; activation is the exception, as it always asks
 * the inner source and then rewrites the cached active list from the answer.
 */
#include "framework/content/collectibles/CollectibleDataSources.h"

#include <nlohmann/json.hpp>

#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

Engine::Task<CollectibleList> CollectibleDataSource::GetAllAsync() {
  return ExecuteAsync<CollectibleList>("api/v2/content/collectibles");
}

Engine::Task<CollectibleList> CollectibleCachedDataSource::GetAllAsync() {
  // A local copy lets the lambda own the inner source instead of capturing this, so the fetch does
  // not depend on the lifetime of the cached source.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<CollectibleList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<UserCollectibleList> UserCollectibleDataSource::GetAllAsync() {
  return _apiClient->GetAsync<UserCollectibleList>("api/v2/user/collectibles");
}

Engine::Task<UserCollectibleList> UserCollectibleCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<UserCollectibleList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                     kContentLifetime);
}

Engine::Task<UserActiveCollectibleList> UserActiveCollectibleDataSource::GetAllAsync() {
  return _apiClient->GetAsync<UserActiveCollectibleList>("api/v2/user/activecollectibles");
}

Engine::Task<UserActiveCollectiblePtr> UserActiveCollectibleDataSource::SetActiveAsync(std::int64_t collectibleId) {
  nlohmann::ordered_json body = {{"collectibleId", collectibleId}};
  return _apiClient->PostAsync<UserActiveCollectiblePtr>("api/v2/user/activecollectibles", &body);
}

Engine::Task<UserActiveCollectibleList> UserActiveCollectibleCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<UserActiveCollectibleList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                           kContentLifetime);
}

Engine::Task<UserActiveCollectiblePtr> UserActiveCollectibleCachedDataSource::SetActiveAsync(std::int64_t collectibleId) {
  return SetActive(_innerComponent, _cache, collectibleId);
}

Engine::Task<UserActiveCollectiblePtr> UserActiveCollectibleCachedDataSource::SetActive(
    std::shared_ptr<IUserActiveCollectibleDataSource> inner, std::shared_ptr<Core::ICache> cache, std::int64_t collectibleId) {
  UserActiveCollectiblePtr active = co_await inner->SetActiveAsync(collectibleId);
  if (!active) co_return nullptr;
  // Read after the wait, so that changes made to the cached list during the request are kept and
  // not overwritten with an older state.
  auto cached = cache->Get<UserActiveCollectibleList>(GetCacheKey());
  // A new array is built, so a list handed out earlier stays as it was. With types 1 and 4 cached
  // and an answer of type 4, it holds the old 1 followed by the new 4; null entries are dropped.
  auto list = std::make_shared<std::vector<UserActiveCollectiblePtr>>();
  if (cached)
    for (const auto& entry : *cached)
      if (entry && entry->type != active->type) list->push_back(entry);
  list->push_back(active);
  cache->AddOrUpdate(GetCacheKey(), list, kContentLifetime);
  co_return active;
}

}  // namespace Orvex::Content
