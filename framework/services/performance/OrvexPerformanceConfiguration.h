#pragma once
// The designers' refresh-rate settings (data file "OrvexPerformanceConfiguration"): the rates, the
// platform's mode and the scaler profiles of the performance-scaling service.
//
//   auto& config = OrvexPerformanceConfiguration::Current();
//   config.defaultRefreshRate;   // 60
//
// Loaded by its type's name on first use and kept for the run. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/config/OrvexConfiguration.h"
#include "framework/services/performance/RefreshRateMode.h"

namespace Orvex::Performance {

class OrvexPerformanceConfiguration : public Core::OrvexConfiguration<OrvexPerformanceConfiguration> {
 public:
  // The lowest rate idle frames should come down to; divides the target rate into the idle divisor.
  std::int32_t minRefreshRate = 0;
  // The target rate while high refresh is off; also the fallback of the maximum-rate detection.
  std::int32_t defaultRefreshRate = 0;
  // Whether the manager applies the first-run default and the stored preference when it wakes.
  bool defaultHighRefreshRateModeEnabled = false;
  // The platform's mode unless the device is low-end.
  RefreshRateMode defaultRefreshRateMode = RefreshRateMode::None;
  std::string idleScalerProfileName;
  std::string defaultScalerProfileName;
  std::string highRefreshRateScalerProfileName;
  // Read by nothing.
  bool debugCurrentPlatform = false;

  void Deserialize(const Engine::AssetReader& fields) override;

  // The loaded asset; while there is no data file, one shared asset with the defaults above rather
  // than none.
  static OrvexPerformanceConfiguration& Current();
};

}  // namespace Orvex::Performance
