/*
 * Fetches the content kinds and the owned units, and puts a cache in front of both lists.
 */
#include "framework/content/consumables/ConsumableDataSources.h"

#include <nlohmann/json.hpp>

#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

Engine::Task<ConsumableList> ConsumableDataSource::GetAllAsync() {
  return ExecuteAsync<ConsumableList>("api/v2/content/consumables");
}

Engine::Task<ConsumableList> ConsumableCachedDataSource::GetAllAsync() {
  // The lambda captures a copy of the pointer instead of `this`, so the fetch does not depend on
  // this object still existing.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<ConsumableList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

Engine::Task<UserConsumableList> UserConsumableDataSource::GetAllAsync() {
  return _apiClient->GetAsync<UserConsumableList>("api/v2/user/consumables");
}

Engine::Task<std::int64_t> UserConsumableDataSource::ApplyAsync(std::int64_t consumableId, std::int64_t subjectId) {
  // The inner braces form one key and value pair, which makes the JSON an object: subject 42 gives
  // {"subjectId":42}.
  nlohmann::ordered_json body = {{"subjectId", subjectId}};
  return _apiClient->PutAsync<std::int64_t>("api/v2/user/consumables/" + std::to_string(consumableId) + "/apply", &body);
}

Engine::Task<UserConsumableList> UserConsumableCachedDataSource::GetAllAsync() {
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<UserConsumableList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                    kContentLifetime);
}

}  // namespace Orvex::Content
