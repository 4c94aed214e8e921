#pragma once
// Build-change migration: on the first start of a build other than the one last migrated to, one
// listener cleans up what the old build left on the device, before anything else runs.
//
//   auto migration = Singleton<MigrationManager>::Instance();
//   migration->Setup(splash);
//   co_await migration->CheckForUpdate();
//
// The stored state is one text preference, "cached_application_build_version": the build
// identifier (Application::buildGUID(), which changes with every build) for which the listener last
// completed. CheckForUpdate compares it with the running build (exact text); when they differ it
// awaits OnDidMigrate(stored or "", running) and only after that succeeded writes the running build,
// straight to the engine's preference store. A fresh install therefore migrates from "".
//
// Failures: a listener that throws or whose task fails (or is cancelled) fails CheckForUpdate with
// that failure and leaves the stored build as it was, so the next start migrates again. A changed
// build without a listener fails with InvalidOperationException and writes nothing; an unchanged
// build needs no listener.
//
// Threading: main thread.
#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace Orvex::Core {

class IMigrationResultListener {
 public:
  virtual ~IMigrationResultListener() = default;
  virtual Engine::Task<void> OnDidMigrate(std::string fromVersion, std::string toVersion) = 0;
};

class IMigrationManager {
 public:
  virtual ~IMigrationManager() = default;
  virtual void Setup(std::shared_ptr<IMigrationResultListener> migrationResultListener) = 0;
  virtual Engine::Task<void> CheckForUpdate() = 0;
};

// Reached as Singleton<MigrationManager>::Instance().
class MigrationManager : public IMigrationManager {
 public:
  static constexpr const char* _applicationBuildVersionCacheKey = "cached_application_build_version";

  // Replaces any listener set before.
  void Setup(std::shared_ptr<IMigrationResultListener> migrationResultListener) override;
  Engine::Task<void> CheckForUpdate() override;

 private:
  std::shared_ptr<IMigrationResultListener> _migrationResultListener;
};

}  // namespace Orvex::Core
