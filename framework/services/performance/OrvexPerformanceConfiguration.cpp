/*
 * Copies the refresh-rate settings out of a data file and gives the module one place to read them.
 * Callers always get a reference, so they need no null check, whether or not an asset is loaded.
 */
#include "framework/services/performance/OrvexPerformanceConfiguration.h"

#include "engine/content/AssetReader.h"

namespace Orvex::Performance {

void OrvexPerformanceConfiguration::Deserialize(const Engine::AssetReader& fields) {
  // The defaults passed here equal the members' initial values, so a field left out of the file
  // reads the same as in the fallback object.
  minRefreshRate = fields.GetInt("minRefreshRate", 0);
  defaultRefreshRate = fields.GetInt("defaultRefreshRate", 0);
  defaultHighRefreshRateModeEnabled = fields.GetBool("defaultHighRefreshRateModeEnabled", false);
  defaultRefreshRateMode = static_cast<RefreshRateMode>(fields.GetInt("defaultRefreshRateMode", 0));
  idleScalerProfileName = fields.GetString("idleScalerProfileName");
  defaultScalerProfileName = fields.GetString("defaultScalerProfileName");
  highRefreshRateScalerProfileName = fields.GetString("highRefreshRateScalerProfileName");
  debugCurrentPlatform = fields.GetBool("debugCurrentPlatform", false);
}

OrvexPerformanceConfiguration& OrvexPerformanceConfiguration::Current() {
  if (auto loaded = instance()) return *loaded;
  // Every frame reads the settings: a missing data file must not stop the frame loop.
  static auto fallback = std::make_shared<OrvexPerformanceConfiguration>();
  return *fallback;
}

}  // namespace Orvex::Performance
