#pragma once
#include "framework/services/performance/IRefreshRateInputPlatformFactory.h"

namespace Orvex::Performance {

// Attaches the touch booster (RefreshRateInputPlatformTouch).
class RefreshRateInputPlatformFactory : public IRefreshRateInputPlatformFactory {
 public:
  void Create(Engine::GameObject& parent) override;
};

}  // namespace Orvex::Performance
