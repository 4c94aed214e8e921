#pragma once
// The kind of screen change a transition animator moves: a screen being added (Appear) or leaving
// (Disappear, also for a replacement).
#include <cstdint>

namespace Orvex::Presentation {

enum class UIViewControllerTransitionType : int32_t { Appear = 0, Disappear = 1 };

}  // namespace Orvex::Presentation
