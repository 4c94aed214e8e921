#pragma once
#include <cstdint>

namespace Orvex::UI {

// The direction a tab bar's buttons run in.
enum class UITabBarFlowMode : std::int32_t { Horizontal = 0, Vertical = 1 };

}  // namespace Orvex::UI
