#pragma once
#include "framework/services/performance/BaseRefreshRatePlatform.h"

namespace Orvex::Performance {

// The platform's base behaviour alone, for devices the factory does not know; the factory makes
// the Android form on every device.
class RefreshRatePlatformUnknown : public BaseRefreshRatePlatform {};

}  // namespace Orvex::Performance
