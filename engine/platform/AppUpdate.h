#pragma once
// The store's in-app update service (on Android, Google Play in-app updates): the update
// information of the installed build, and the start of an update flow with options.
//
//   auto info = co_await service->GetAppUpdateInfo();
//   co_await service->StartUpdate(info, AppUpdateOptions::ImmediateAppUpdateOptions(true));
//
// Both fail with the service's error (no store, no connection). What the flow shows when there is
// nothing newer is the store's business. Main thread.
#include <cstdint>

#include "engine/async/Task.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

enum class UpdateAvailability : std::int32_t { Unknown = 0, UpdateNotAvailable = 1, UpdateAvailable = 2, DeveloperTriggeredUpdateInProgress = 3 };
enum class AppUpdateType : std::int32_t { Flexible = 0, Immediate = 1 };

struct AppUpdateInfo {
  UpdateAvailability updateAvailability = UpdateAvailability::Unknown;
  std::int32_t availableVersionCode = 0;
  std::int32_t updatePriority = 0;
  std::int32_t clientVersionStalenessDays = -1;
  bool immediateAllowed = false;
  bool flexibleAllowed = false;
};

struct AppUpdateOptions {
  AppUpdateType appUpdateType = AppUpdateType::Immediate;
  bool allowAssetPackDeletion = false;
  static AppUpdateOptions ImmediateAppUpdateOptions(bool allowAssetPackDeletion) {
    return {AppUpdateType::Immediate, allowAssetPackDeletion};
  }
};

class IAppUpdateManager {
 public:
  virtual ~IAppUpdateManager() = default;
  virtual Task<AppUpdateInfo> GetAppUpdateInfo() = 0;
  virtual Task<void> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) = 0;
};

// The installed service, or null where the store offers none.
PlatformServiceSlot<IAppUpdateManager>& AppUpdateService();

}  // namespace Engine
