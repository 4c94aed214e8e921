#pragma once
// The colour a list of designer colour ranges gives a value (the slider bindings' GetColor):
//
//   1. the ranges ordered by `end`, highest first (equal ends keep their list order);
//   2. the first whose start <= value <= end (the value as a float against the integer bounds);
//   3. none (or no ranges, or a value that is not a number): opaque white;
//   4. otherwise startColor blended towards endColor by t = (value - start) / (end - start),
//      clamped to 0..1.
//
// A range whose end equals its start has no blend: it gives its start colour (the formula would
// divide zero by zero). The bounds' difference is taken in 64 bits, so ranges spanning the whole
// 32-bit range do not overflow. Stateless; any thread.
#include <vector>

#include "engine/base/Color.h"
#include "framework/ui/progress/PlayerTrainingStackedProgressBarColorRanges.h"

namespace Orvex::Presentation {

using View::Elements::ColorRangeBindingModel;

Engine::Color GetColorOfRanges(const std::vector<ColorRangeBindingModel>& ranges, float value);

}  // namespace Orvex::Presentation
