/*
 * Fetches the book's content groups and the user's progress from the API, with a cached wrapper in
 * front of each source that calls the API source only when its key has no stored entry.
 */
#include "game/progression/collection-book/data/ScrapbookDataSources.h"

#include "framework/content/core/VersionDataSource.h"

namespace VNT::Progression {

Engine::Task<BaseCollectibleGroupList> BaseCollectibleGroupDataSource::GetAllCollectibleGroupsAsync() {
  return ExecuteAsync<BaseCollectibleGroupList>("api/v2/content/collectiblegroups");
}

Engine::Task<CollectionGroupList> CollectionGroupDataSource::GetAllCollectionGroupsAsync() {
  return _apiClient->GetAsync<CollectionGroupList>("api/v1/user/collectiongroups", false);
}

Engine::Task<BaseCollectibleGroupList> BaseCollectibleGroupCachedDataSource::GetAllCollectibleGroupsAsync() {
  // The loader captures the inner source instead of `this`, so it does not reach back into the
  // wrapper when it runs.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<BaseCollectibleGroupList>(
      GetByCacheKey(), [inner] { return inner->GetAllCollectibleGroupsAsync(); }, Orvex::Content::kContentLifetime);
}

Engine::Task<CollectionGroupList> CollectionGroupCachedDataSource::GetAllCollectionGroupsAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<CollectionGroupList>(
      GetByCacheKey(), [inner] { return inner->GetAllCollectionGroupsAsync(); }, Orvex::Content::kContentLifetime);
}

}  // namespace VNT::Progression
