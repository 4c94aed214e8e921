/*
 * Works out by what whole number to divide the frame rate when idle, and the highest rate the
 * display offers. No state is kept, and oversized values are capped before a cast to an integer.
 */
#include "framework/services/performance/ScreenHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/VariableRefreshRate.h"
#include "engine/ui/Screen.h"

namespace Orvex::Performance {

namespace {
// Rounds to the nearest hertz, so 59.94 counts as 60, and caps huge rates, whose cast to int32
// would be undefined.
std::int32_t WholeHertz(const Engine::RefreshRate& rate) {
  const double hertz = std::round(rate.value());
  return hertz >= std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                           : static_cast<std::int32_t>(hertz);
}
}  // namespace

std::int32_t ScreenHelper::GetIdleRefreshRateDivisor(float baseRefreshRate, std::int32_t minRefreshRate) {
  // A minimum of 0 makes the quotient infinite (or no number): no division.
  if (minRefreshRate == 0) return 1;
  // 60 over 40 is 1.5, floored to 1 and so no division; 120 over 50 gives 2.
  const float quotient = std::floor(baseRefreshRate / static_cast<float>(minRefreshRate));
  // The negated test also catches NaN (a NaN base), which no comparison lets through.
  if (std::isinf(quotient) || !(quotient >= 2)) return 1;
  // 2^31 is the first float past the int32 range.
  if (quotient >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(quotient);
}

std::int32_t ScreenHelper::GetMaxRefreshRate(std::int32_t defaultRefreshRate) {
  if (auto service = Engine::VariableRefreshRate::Instance()) {
    const auto rates = service->SupportedRefreshRates();
    const std::int32_t highest = rates.empty() ? defaultRefreshRate : *std::max_element(rates.begin(), rates.end());
    // Listed rates of 60 and 90 with a current rate of 120 give 120.
    return std::max(highest, service->CurrentRefreshRate());
  }
  const auto& modes = Engine::Screen::resolutions();
  if (modes.empty()) return WholeHertz(Engine::Screen::currentResolution().refreshRateRatio);
  std::int32_t highest = 0;
  for (const auto& mode : modes) highest = std::max(highest, WholeHertz(mode.refreshRateRatio));
  return highest;
}

}  // namespace Orvex::Performance
