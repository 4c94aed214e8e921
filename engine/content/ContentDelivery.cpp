#include "engine/content/ContentDelivery.h"

#include <filesystem>
#include <mutex>

#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"

namespace Engine {

namespace {
std::string g_cacheRoot;
std::mutex g_mutex;
std::vector<std::string> g_locators;
}  // namespace

void SetContentCacheRoot(std::string path) {
  std::lock_guard lock(g_mutex);
  g_cacheRoot = std::move(path);
}

static std::string Root() {
  std::lock_guard lock(g_mutex);
  return g_cacheRoot.empty() ? (std::filesystem::temp_directory_path() / "vnt-cache").string() : g_cacheRoot;
}

namespace Caching {
std::string CachePath() { return Root() + "/downloads"; }
bool ClearCache() {
  std::error_code error;
  std::filesystem::remove_all(CachePath(), error);
  return !error;
}
}  // namespace Caching

namespace ContentDelivery {
void AddResourceLocator(std::string catalogue) { g_locators.push_back(std::move(catalogue)); }
const std::vector<std::string>& ResourceLocators() { return g_locators; }
void ClearResourceLocators() { g_locators.clear(); }
std::string BundleCachePath() { return Root() + "/bundles"; }

Task<void> CleanBundleCacheAsync() {
  TaskCompletionSource<void> source;
  WorkerPool::Post([source, path = BundleCachePath()] {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    MainThread::Post([source, error] {
      if (error) source.TrySetException(InvalidOperationException("Cleaning the bundle cache failed: " + error.message()));
      else source.TrySetResult();
    });
  });
  return source.Task();
}
}  // namespace ContentDelivery

}  // namespace Engine
