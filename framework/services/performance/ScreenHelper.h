#pragma once
// What the display can do, for the refresh-rate platform.
//
//   ScreenHelper::GetIdleRefreshRateDivisor(120, 30);   // 4: idle frames at 30 of 120
//   ScreenHelper::GetMaxRefreshRate(60);                // 120 on a 120 Hz display
//
// Main thread only (it reads the screen and the device's variable-refresh-rate service).
#include <cstdint>

namespace Orvex::Performance {

class ScreenHelper {
 public:
  // floor(base / min), or 1 when that is below 2, infinite (min 0) or no number at all.
  static std::int32_t GetIdleRefreshRateDivisor(float baseRefreshRate, std::int32_t minRefreshRate);
  // With a variable-refresh-rate service: the larger of its highest listed rate (`defaultRefreshRate`
  // when it lists none) and its current rate. Without one: the highest rate, in whole hertz, of the
  // display's modes, or the current mode's rate when it lists none.
  static std::int32_t GetMaxRefreshRate(std::int32_t defaultRefreshRate);
};

}  // namespace Orvex::Performance
