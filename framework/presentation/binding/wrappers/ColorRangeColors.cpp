/*
 * Finds the colour range that holds a value and blends within it, sorting pointers so that the
 * caller's list keeps its order and no range is copied.
 */
#include "framework/presentation/binding/wrappers/ColorRangeColors.h"

#include <algorithm>
#include <cstdint>

namespace Orvex::Presentation {

Engine::Color GetColorOfRanges(const std::vector<ColorRangeBindingModel>& ranges, float value) {
  std::vector<const ColorRangeBindingModel*> ordered;
  ordered.reserve(ranges.size());
  for (const auto& range : ranges) ordered.push_back(&range);
  // With ranges 0..10 and 10..20, the value 10 fits both; 10..20 is tried first, so t is 0 and its
  // start colour results.
  std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->end > b->end; });
  for (const auto* range : ordered) {
    if (!(static_cast<float>(range->start) <= value && static_cast<float>(range->end) >= value)) continue;
    const std::int64_t span = static_cast<std::int64_t>(range->end) - range->start;
    if (span == 0) return range->startColor;
    const float t = (value - static_cast<float>(range->start)) / static_cast<float>(span);
    return Engine::Color::Lerp(range->startColor, range->endColor, t);
  }
  return Engine::Color{1, 1, 1, 1};
}

}  // namespace Orvex::Presentation
