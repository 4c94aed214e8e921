#pragma once
// The colours of alert buttons. The alert view hands the number unchanged to the game-wide button as
// its colour style, whose styles carry the same numbers for the same colours.
#include <cstdint>

namespace Orvex::Presentation {

enum class AlertViewButtonColor : int32_t { Gray = 0, Green = 1, Orange = 2, LightBlue = 3, DarkBlue = 4, Red = 5, Blue = 6 };

}  // namespace Orvex::Presentation
