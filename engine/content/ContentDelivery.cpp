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

// remove_all stops at the first entry another remover took first (ENOENT); what is wanted is the
// folder gone, so that is no failure: go again over what is left. Each pass, or the other remover,
// takes something away, so this ends; the bound only guards against a filesystem that lies.
static std::error_code RemoveTree(const std::string& path) {
  std::error_code error;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    error.clear();
    std::filesystem::remove_all(path, error);
    if (error != std::errc::no_such_file_or_directory) return error;
  }
  return error;
}

namespace Caching {
std::string CachePath() { return Root() + "/downloads"; }
bool ClearCache() {
  return !RemoveTree(CachePath());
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
    const std::error_code error = RemoveTree(path);
    MainThread::Post([source, error] {
      if (error) source.TrySetException(InvalidOperationException("Cleaning the bundle cache failed: " + error.message()));
      else source.TrySetResult();
    });
  });
  return source.Task();
}
}  // namespace ContentDelivery

}  // namespace Engine
