/*
 * Fetches the catalogue and the owned packs from the API and puts a cache in front of both. The
 * cached sources wrap an inner source of the same interface: reads are answered from the cache or
 * filled from the inner source, while opening and picking go to the inner source first and then
 * update the cached owned list.
 */
#include "framework/content/packs/PackDataSources.h"

#include "framework/content/core/OwnedList.h"
#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

Engine::Task<PackList> PackDataSource::GetAllAsync() { return ExecuteAsync<PackList>("api/v2/content/packs"); }

Engine::Task<PackList> PackCachedDataSource::GetAllAsync() {
  // The lambda captures this copy and not `this`, so the inner source stays alive for as long as
  // the fetch may need it.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<PackList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<UserPackList> UserPackDataSource::GetAllAsync() {
  return _apiClient->GetAsync<UserPackList>("api/v2/user/packs");
}

Engine::Task<UserEntityReferenceList> UserPackDataSource::OpenPackAsync(std::int64_t packId) {
  return _apiClient->PutAsync<UserEntityReferenceList>("api/v2/user/packs/" + std::to_string(packId) + "/open");
}

// The pack id is unnamed because the request needs only the option; the cached source uses it to
// find the entry to remove.
Engine::Task<UserEntityReferencePtr> UserPackDataSource::PickOptionAsync(std::int64_t, std::int64_t optionId) {
  return _apiClient->PutAsync<UserEntityReferencePtr>("/api/v2/user/packs/pickoptions/" + std::to_string(optionId));
}

Engine::Task<UserPackList> UserPackCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  // With so long a lifetime, changes to the owned packs have to be written into the cached list,
  // or reads would keep returning the old one.
  return GetOrAddFromCacheAsync<UserPackList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<UserEntityReferenceList> UserPackCachedDataSource::OpenPackAsync(std::int64_t packId) {
  return Open(_innerComponent, _cache, packId);
}

Engine::Task<UserEntityReferencePtr> UserPackCachedDataSource::PickOptionAsync(std::int64_t packId, std::int64_t optionId) {
  return Pick(_innerComponent, _cache, packId, optionId);
}

Engine::Task<UserEntityReferenceList> UserPackCachedDataSource::Open(std::shared_ptr<IUserPackDataSource> inner,
                                                                    std::shared_ptr<Core::ICache> cache, std::int64_t packId) {
  UserEntityReferenceList granted = co_await inner->OpenPackAsync(packId);
  // Tests that an answer came, not that it holds anything, so an empty list still removes the
  // pack. Matching is by owned id, not `baseId`: with packs 12 and 13 both of base 3, opening 12
  // leaves 13 in place.
  if (granted) RemoveFromCachedList<UserPack>(*cache, GetCacheKey(), [packId](const UserPack& p) { return p.id == packId; });
  co_return granted;
}

Engine::Task<UserEntityReferencePtr> UserPackCachedDataSource::Pick(std::shared_ptr<IUserPackDataSource> inner,
                                                                    std::shared_ptr<Core::ICache> cache, std::int64_t packId,
                                                                    std::int64_t optionId) {
  UserEntityReferencePtr granted = co_await inner->PickOptionAsync(packId, optionId);
  if (granted) RemoveFromCachedList<UserPack>(*cache, GetCacheKey(), [packId](const UserPack& p) { return p.id == packId; });
  co_return granted;
}

}  // namespace Orvex::Content
