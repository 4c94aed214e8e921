#pragma once
#include "framework/services/performance/IRefreshRatePlatformFactory.h"

namespace Orvex::Performance {

// Attaches a RefreshRatePlatformAndroid on every device.
class RefreshRatePlatformFactory : public IRefreshRatePlatformFactory {
 public:
  std::shared_ptr<IRefreshRatePlatform> CreatePlatform(Engine::GameObject& parent) override;
};

}  // namespace Orvex::Performance
