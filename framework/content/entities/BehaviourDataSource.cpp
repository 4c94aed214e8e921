/*
 * Loads the behaviour list, from the API or from the shared cache in front of it.
 */
#include "framework/content/entities/BehaviourDataSource.h"

#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

Engine::Task<BehaviourList> BehaviourDataSource::GetAllAsync() {
  return ExecuteAsync<BehaviourList>("api/v1/content/behaviours");
}

Engine::Task<BehaviourList> BehaviourCachedDataSource::GetAllAsync() {
  // Copied so that the fetch lambda owns the source and needs no `this`.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<BehaviourList>(GetCacheKey(), [inner] { return inner->GetAllAsync(); }, kContentLifetime);
}

}  // namespace Orvex::Content
