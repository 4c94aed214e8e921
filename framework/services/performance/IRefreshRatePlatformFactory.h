#pragma once
#include <memory>

#include "framework/services/performance/IRefreshRatePlatform.h"

namespace Engine {
class GameObject;
}

namespace Orvex::Performance {

class IRefreshRatePlatformFactory {
 public:
  virtual ~IRefreshRatePlatformFactory() = default;
  // Attaches the device's platform component to `parent` (it wakes during the call) and answers it.
  virtual std::shared_ptr<IRefreshRatePlatform> CreatePlatform(Engine::GameObject& parent) = 0;
};

}  // namespace Orvex::Performance
