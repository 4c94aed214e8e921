#pragma once
// The refresh-rate module's start-up registrations:
//   1. IRefreshRateManager              → RefreshRateManager, found in the loaded scene
//   2. IRefreshRatePlatformFactory      → RefreshRatePlatformFactory, per resolve
//   3. IRefreshRateInputPlatformFactory → RefreshRateInputPlatformFactory, per resolve
// and the data-file types of the two performance configuration assets, so that they load by name.
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Performance {

class OrvexPerformanceCoreDependencyRegistrator : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& container) override;
};

}  // namespace Orvex::Performance
