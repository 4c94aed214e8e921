#pragma once
// A scripted variable-refresh-rate service for tests: they set the rates the display lists and
// switch its current rate; each switch raises the change notice, as the device does.
//
//   auto vrr = std::make_shared<Engine::FakeVariableRefreshRate>();
//   vrr->SetSupportedRefreshRates({60, 120});
//   Engine::VariableRefreshRate::SetInstance(vrr);
//   vrr->SwitchTo(120);        // CurrentRefreshRate() 120, RefreshRateChanged raised once
//
// Main thread only.
#include <utility>

#include "engine/platform/VariableRefreshRate.h"

namespace Engine {

class FakeVariableRefreshRate : public IVariableRefreshRate {
 public:
  explicit FakeVariableRefreshRate(std::int32_t currentRate = 60, std::vector<std::int32_t> supported = {})
      : current_(currentRate), supported_(std::move(supported)) {}

  std::vector<std::int32_t> SupportedRefreshRates() const override { return supported_; }
  std::int32_t CurrentRefreshRate() const override { return current_; }
  Event<>& RefreshRateChanged() override { return changed_; }

  // Sets the list without a notice (the display's modes as it starts).
  void SetSupportedRefreshRates(std::vector<std::int32_t> rates) { supported_ = std::move(rates); }
  // The display switches to `rate`, then the notice is raised.
  void SwitchTo(std::int32_t rate) {
    current_ = rate;
    changed_.Raise();
  }
  // How many listeners the notice has (a subscriber that leaves must end its subscription).
  size_t listenerCount() const noexcept { return changed_.Count(); }

 private:
  std::int32_t current_;
  std::vector<std::int32_t> supported_;
  Event<> changed_;
};

}  // namespace Engine
