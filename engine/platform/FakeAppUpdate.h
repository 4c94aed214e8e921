#pragma once
// A recording in-app update service: each request in order ("info", "start immediate deletion" …);
// the information it answers and whether either request fails are the test's. Answers at once.
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/platform/AppUpdate.h"

namespace Engine {

class FakeAppUpdateManager final : public IAppUpdateManager {
 public:
  AppUpdateInfo info;
  bool failInfo = false;
  bool refuseUpdate = false;
  std::vector<std::string> calls;
  std::vector<AppUpdateOptions> options;

  Task<AppUpdateInfo> GetAppUpdateInfo() override {
    calls.push_back("info");
    if (failInfo) return Task<AppUpdateInfo>::FromException(InvalidOperationException("the store is not reachable"));
    return Task<AppUpdateInfo>::FromResult(info);
  }
  Task<void> StartUpdate(const AppUpdateInfo&, const AppUpdateOptions& updateOptions) override {
    calls.push_back(std::string("start ") + (updateOptions.appUpdateType == AppUpdateType::Immediate ? "immediate" : "flexible") +
                    (updateOptions.allowAssetPackDeletion ? " deletion" : ""));
    options.push_back(updateOptions);
    if (refuseUpdate) return Task<void>::FromException(InvalidOperationException("the update was refused"));
    return CompletedTask();
  }
};

}  // namespace Engine
