#pragma once
// Downloaded content on the device: the engine's cache of downloaded files and the content-delivery
// system — its catalogues, its bundle cache, and assets loaded and instantiated by key.
// Headless, the catalogues are a list of names and both caches are folders under the temporary cache
// path ("downloads", "bundles").
//
// Assets by key (the registry, AssetRegistry.h, says what exists; AsyncOperationHandle.h what a
// handle offers):
//   auto handle = ContentDelivery::LoadAssetAsync<Texture2D>("Background");
//   auto texture = co_await handle.Task();
//   ContentDelivery::Release(handle);
//   auto popup = co_await ContentDelivery::InstantiateAsync<GameObject>("Popup").Task();
//   ContentDelivery::ReleaseInstance(popup);
// Content with a download size is "remote": it is downloaded (at SetDownloadBytesPerFrame bytes a
// frame; real bookkeeping, a marker file per key in the bundle cache) before it loads, or ahead with
// DownloadDependenciesAsync; GetDownloadSizeAsync tells what is left; ClearDependencyCacheAsync and
// CleanBundleCacheAsync forget it. Every operation completes on the main thread in a later frame (at
// the earliest the next one) through the main queue, or at once with WaitForCompletion. A key no
// entry answers fails the operation with InvalidKeyException. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/content/AsyncOperationHandle.h"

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
// Opens the bundle cache at start: a damaged folder (a file of ours in its place, a folder of ours
// it may not use) and damaged markers (not "VNTBUNDLE1 <size>\n", a directory in their place,
// unreadable) are set aside as "<path>.damaged-<UTC time>" with one warning line, so that content
// downloads again instead of counting as present or failing to store (engine/base/DamagedFile.h).
void OpenBundleCache();

// One asset's location: its key and the type of the asset stored there.
struct ResourceLocation {
  std::string primaryKey;
  TypeId resourceType = nullptr;
};

// The locations of every asset carrying `label`, in key order (none: an empty list); completes in
// the next frame or at WaitForCompletion. Release it like any handle.
AsyncOperationHandle<std::vector<ResourceLocation>> LoadResourceLocationsAsync(const std::string& label);

namespace internal {
std::shared_ptr<Engine::internal::AsyncOperation> LoadAsset(const std::string& key, TypeId type);
std::shared_ptr<Engine::internal::AsyncOperation> Instantiate(const std::string& key, TypeId type);
bool ReleaseInstance(const void* instance);
}  // namespace internal

// Completes in the next frame; later calls share the first operation.
AsyncOperationHandle<> InitializeAsync();

template <class T>
AsyncOperationHandle<T> LoadAssetAsync(const std::string& key) {
  return AsyncOperationHandle<T>(internal::LoadAsset(key, TypeOf<T>()));
}
// A new instance of the template asset `key` (AssetRegistry::RegisterPrefab).
template <class T>
AsyncOperationHandle<T> InstantiateAsync(const std::string& key) {
  return AsyncOperationHandle<T>(internal::Instantiate(key, TypeOf<T>()));
}
// Removes one reference; InvalidOperationException for a handle that is no longer valid.
template <class T>
void Release(const AsyncOperationHandle<T>& handle) {
  handle.Release();
}
// Releases an instance made by InstantiateAsync (and its template's load); false for anything else.
template <class T>
bool ReleaseInstance(const std::shared_ptr<T>& instance) {
  return internal::ReleaseInstance(instance.get());
}

// Bytes still to download for `key` (0 when shipped or already downloaded).
AsyncOperationHandle<int64_t> GetDownloadSizeAsync(const std::string& key);
// Downloads what `key` needs; with autoReleaseHandle the handle releases itself when done.
AsyncOperationHandle<> DownloadDependenciesAsync(const std::string& key, bool autoReleaseHandle = false);
// Forgets the downloaded content of `key`; the result tells whether it was removed.
AsyncOperationHandle<bool> ClearDependencyCacheAsync(const std::string& key, bool autoReleaseHandle = true);

void SetDownloadBytesPerFrame(int64_t bytes);
// Operations still referenced.
std::size_t LiveOperationCount();
// Ends every operation (their tasks are cancelled), forgets the registry and the catalogues (tests).
void ResetAssets();
}  // namespace ContentDelivery

}  // namespace Engine
