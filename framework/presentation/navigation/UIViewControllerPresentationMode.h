#pragma once
// How a screen covers the screens below it on the navigation stack.
//   FullScreen          covers everything below, which the stack hides
//   OverCurrentContext  shown over the screen below, which stays visible
#include <cstdint>

namespace Orvex::Presentation {

enum class UIViewControllerPresentationMode : int32_t { FullScreen = 0, OverCurrentContext = 1 };

}  // namespace Orvex::Presentation
