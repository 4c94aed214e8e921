#include "framework/ui/progress/PlayerTrainingStackedProgressBarColorRanges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Runtime.h"

namespace Orvex::View::Elements {

Engine::Color PlayerTrainingStackedProgressBarColorRanges::GetColor(float value) const {
  double whole = std::trunc(static_cast<double>(value));
  std::vector<const ColorRangeBindingModel*> ordered;
  ordered.reserve(_ranges.size());
  for (const auto& range : _ranges) ordered.push_back(&range);
  std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->end > b->end; });
  for (const auto* range : ordered) {
    if (range->start > whole || whole > range->end) continue;
    if (!Engine::Application::isPlaying()) return range->startColor;
    // In 64 bits: bounds spanning the whole 32-bit range must not overflow.
    float span = static_cast<float>(static_cast<std::int64_t>(range->end) - range->start);
    // A one-value range has no blend: its start colour (0 / 0 would be no colour at all).
    float t = span != 0 ? std::clamp((value - static_cast<float>(range->start)) / span, 0.0f, 1.0f) : 0.0f;
    return Engine::Color::Lerp(range->startColor, range->endColor, t);
  }
  return Engine::Color{1, 1, 1, 1};
}

}  // namespace Orvex::View::Elements
