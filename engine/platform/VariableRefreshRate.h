#pragma once
// The phone's variable-refresh-rate service: which rates the display can switch between, the rate
// it runs at now, and a notice when that rate changes. Most devices offer none.
//
//   if (auto service = Engine::VariableRefreshRate::Instance()) {
//     auto rates = service->SupportedRefreshRates();   // {60, 90, 120}
//     service->RefreshRateChanged().Add([] { ... });    // the display switched
//   }
//
// The service is the device's: the host installs it (tests install a FakeVariableRefreshRate) with
// SetInstance, and none is installed by default. Main thread only: the notice is raised there.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Event.h"

namespace Engine {

class IVariableRefreshRate {
 public:
  virtual ~IVariableRefreshRate() = default;

  // Whole hertz, in the order the device lists them; may be empty.
  virtual std::vector<std::int32_t> SupportedRefreshRates() const = 0;
  // Whole hertz.
  virtual std::int32_t CurrentRefreshRate() const = 0;
  // Raised after the display's rate or its list of rates changed.
  virtual Event<>& RefreshRateChanged() = 0;
};

namespace VariableRefreshRate {
// The device's service, or null when it offers none.
std::shared_ptr<IVariableRefreshRate> Instance();
void SetInstance(std::shared_ptr<IVariableRefreshRate> service);
}  // namespace VariableRefreshRate

}  // namespace Engine
