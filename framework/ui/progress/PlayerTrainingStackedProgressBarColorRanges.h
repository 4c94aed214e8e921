#pragma once
// Colours of a stacked progress bar's segments by value range, made in the editor: a value picks
// the range (highest end first) whose start <= its whole part <= end, and is blended from the
// range's start colour towards its end colour (only the start colour at edit time). No match:
// opaque white.
#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

namespace Orvex::View::Elements {

struct ColorRangeBindingModel {
  Engine::Color startColor{};
  Engine::Color endColor{};
  std::int32_t start = 0;
  std::int32_t end = 0;
};

class PlayerTrainingStackedProgressBarColorRanges {
 public:
  Engine::Color GetColor(float value) const;
  // The colour of the segment behind the current value, as the designer set it.
  Engine::Color GetForecastColor() const { return _forecastColor; }

  std::vector<ColorRangeBindingModel> _ranges;
  Engine::Color _forecastColor{};
};

}  // namespace Orvex::View::Elements
