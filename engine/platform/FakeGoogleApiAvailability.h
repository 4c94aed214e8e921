#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlayServicesAvailability.h"

namespace Engine {

// A recording availability check answering `result`; records the activity of every call. Main thread.
class FakeGoogleApiAvailability final : public IGoogleApiAvailability {
 public:
  std::int32_t result = 0;
  std::int32_t isGooglePlayServicesAvailable(std::shared_ptr<AndroidActivity> activity) override {
    activities.push_back(activity ? activity->Name() : "");
    return result;
  }
  std::vector<std::string> activities;
};

}  // namespace Engine
