#pragma once

namespace Engine {
class GameObject;
}

namespace Orvex::Performance {

class IRefreshRateInputPlatformFactory {
 public:
  virtual ~IRefreshRateInputPlatformFactory() = default;
  // Attaches the input booster of this device to `parent`.
  virtual void Create(Engine::GameObject& parent) = 0;
};

}  // namespace Orvex::Performance
