/*
 * Compares the stored build with the running one and lets the listener migrate when they differ.
 * The preference write comes after the await, so a failure leaves the coroutine before reaching
 * it.
 */
#include "framework/core/config/MigrationManager.h"

#include "engine/base/Exceptions.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/core/Runtime.h"

namespace Orvex::Core {

void MigrationManager::Setup(std::shared_ptr<IMigrationResultListener> migrationResultListener) {
  _migrationResultListener = std::move(migrationResultListener);
}

Engine::Task<void> MigrationManager::CheckForUpdate() {
  const std::string key = _applicationBuildVersionCacheKey;
  std::string fromVersion = Engine::PlayerPrefs::HasKey(key) ? Engine::PlayerPrefs::GetString(key) : std::string();
  std::string currentVersion = Engine::Application::buildGUID();
  // With nothing stored and an empty buildGUID both texts are "", so no migration runs.
  if (fromVersion == currentVersion) co_return;

  // Held for the whole wait: a Setup meanwhile must not release the listener that is running.
  auto listener = _migrationResultListener;
  if (!listener)
    throw Engine::InvalidOperationException("The build changed but no migration result listener was set.");
  co_await listener->OnDidMigrate(fromVersion, currentVersion);
  // Stores the value read before the wait, the same one the listener was given.
  Engine::PlayerPrefs::SetString(key, currentVersion);
}

}  // namespace Orvex::Core
