/*
 * Gets the full settings list from the server, or through the cached source, which asks its inner
 * source on a miss.
 */
#include "framework/content/settings/BaseSettingDataSource.h"

#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

Engine::Task<BaseSettingList> BaseSettingDataSource::GetAllAsync() {
  return ExecuteAsync<BaseSettingList>("api/v1/configuration/settings");
}

Engine::Task<BaseSettingList> BaseSettingCachedDataSource::GetAllAsync() {
  // Captured by value, so the loader keeps the inner source alive without `this`.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<BaseSettingList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

}  // namespace Orvex::Content
