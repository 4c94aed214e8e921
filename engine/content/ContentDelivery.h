#pragma once
// Downloaded content on the device: the engine's cache of downloaded files and the content-delivery
// system's catalogues and bundle cache. Headless, the catalogues are a list of names and both
// caches are folders under the temporary cache path ("downloads", "bundles").
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {

// Where both caches live (the engine sets its temporary cache path).
void SetContentCacheRoot(std::string path);

namespace Caching {
// Deletes every file of the engine's download cache; false when nothing could be deleted.
bool ClearCache();
std::string CachePath();
}  // namespace Caching

namespace ContentDelivery {
void AddResourceLocator(std::string catalogue);
const std::vector<std::string>& ResourceLocators();
// Forgets every loaded catalogue.
void ClearResourceLocators();
std::string BundleCachePath();
// Deletes the downloaded bundles on a worker; completes on the main thread, failing when the
// folder could not be removed.
Task<void> CleanBundleCacheAsync();
}  // namespace ContentDelivery

}  // namespace Engine
