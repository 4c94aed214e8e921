#pragma once
#include <cstdint>

namespace Orvex::Performance {

// How a refresh-rate platform slows idle frames: not at all, by drawing one frame in N, or by
// running fewer frames.
enum class RefreshRateMode : std::int32_t { None = 0, Rendering = 1, RenderingAndProcessing = 2 };

}  // namespace Orvex::Performance
