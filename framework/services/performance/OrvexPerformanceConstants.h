#pragma once

namespace Orvex::Performance::OrvexPerformanceConstants {

// The preference (a boolean) of the player's choice to let the display run above the default rate.
inline constexpr const char* highRefreshRateEnabled = "com.quorvane.highrefreshrateenabled";

}  // namespace Orvex::Performance::OrvexPerformanceConstants
