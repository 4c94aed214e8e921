#pragma once
// The phone's performance-scaling service: when it is active, one provider (the device maker's
// integration) is in charge, and the application steers it by loading named scaler profiles that
// the provider's settings define. Most devices offer none.
//
//   auto scaling = Engine::PerformanceScaling::Instance();
//   if (scaling && scaling->IsActive())
//     if (auto settings = scaling->ActiveProviderSettings()) settings->LoadScalerProfile("Idle");
//
// The service is the device's: the host installs it (tests install a FakePerformanceScaling) with
// SetInstance, and none is installed by default. What a profile does is the provider's business.
// Main thread only.
#include <memory>
#include <string>

namespace Engine {

// The settings of the active provider.
class IPerformanceScalingSettings {
 public:
  virtual ~IPerformanceScalingSettings() = default;
  // Applies the provider's profile of that name; an unknown name is the provider's to ignore.
  virtual void LoadScalerProfile(const std::string& profileName) = 0;
};

class IPerformanceScaling {
 public:
  virtual ~IPerformanceScaling() = default;
  // Whether the service runs on this device.
  virtual bool IsActive() const = 0;
  // The settings of the provider in charge, or null when no provider is active.
  virtual std::shared_ptr<IPerformanceScalingSettings> ActiveProviderSettings() const = 0;
};

namespace PerformanceScaling {
// The device's service, or null when it offers none.
std::shared_ptr<IPerformanceScaling> Instance();
void SetInstance(std::shared_ptr<IPerformanceScaling> service);
}  // namespace PerformanceScaling

}  // namespace Engine
