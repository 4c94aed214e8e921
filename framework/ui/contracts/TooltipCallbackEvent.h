#pragma once
// An event designers configure for tooltips with a dynamic text: the tooltip view calls each
// listener with its own scene object, and the listener writes the current text into the tooltip.
// Tooltip publishers hand one to ITooltipView::SetDynamicText. Main thread.
#include <memory>

#include "engine/base/Event.h"

namespace Engine {
class GameObject;
}

namespace Orvex::Presentation {

class TooltipCallbackEvent : public Engine::Event<std::shared_ptr<Engine::GameObject>> {};

}  // namespace Orvex::Presentation
