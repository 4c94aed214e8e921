#pragma once
// IRefreshRatePlatform: turns the manager's state (mode, idle, high refresh, the display's maximum
// rate) into the engine's frame-rate settings or a profile of the device's performance-scaling
// service. Each setter stores only a changed value and then marks the change; ApplyChanges writes
// the settings once, in a frame in which something changed, and does nothing otherwise.
// Main thread only.
#include <cstdint>

#include "framework/services/performance/RefreshRateMode.h"

namespace Orvex::Performance {

class IRefreshRatePlatform {
 public:
  virtual ~IRefreshRatePlatform() = default;

  virtual void SetRefreshRateMode(RefreshRateMode mode) = 0;
  virtual void SetIdle(bool idle) = 0;
  virtual void SetHighRefreshRateEnabled(bool enabled) = 0;
  // Frames per second.
  virtual void SetMaxRefreshRate(std::int32_t max) = 0;
  virtual void ApplyChanges() = 0;
};

}  // namespace Orvex::Performance
