#pragma once
// One entry of a tooltip handler: a bubble under its identifier.
#include <string>

#include "engine/ui/ComponentRef.h"

namespace Orvex::UI {

class UITooltipView;

struct UITooltip {
  std::string identifier;
  Engine::ComponentRef<UITooltipView> view;
};

}  // namespace Orvex::UI
