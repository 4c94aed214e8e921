/*
 * Fetches the tag list through the versioned API base and puts a caching layer before it that
 * calls the wrapped source when the cache needs a value.
 */
#include "framework/content/core/TagDataSource.h"

#include "framework/content/core/VersionDataSource.h"

namespace Orvex::Content {

Engine::Task<ContentList<Tag>> TagDataSource::GetAllAsync() { return ExecuteAsync<ContentList<Tag>>("api/v2/content/tags"); }

Engine::Task<ContentList<Tag>> TagCachedDataSource::GetAllAsync() {
  // The lambda captures this copy, not `this`.
  auto inner = _innerComponent;
  return GetOrAddFromCacheAsync<ContentList<Tag>>(GetCacheKey(), [inner] { return inner->GetAllAsync(); },
                                                  kContentLifetime);
}

}  // namespace Orvex::Content
