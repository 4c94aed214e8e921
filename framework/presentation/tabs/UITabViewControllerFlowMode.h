#pragma once
// The paging direction of a tab container.
#include <cstdint>

namespace Orvex::Presentation {

enum class UITabViewControllerFlowMode : std::int32_t {
  Horizontal = 0,  // pages left to right, horizontal scrolling
  Vertical = 1,    // pages top to bottom, vertical scrolling
};

}  // namespace Orvex::Presentation
