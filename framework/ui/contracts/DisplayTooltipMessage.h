#pragma once
// Asks for a tooltip pointing at `target`. The tooltip handler closes every open tooltip, runs the
// builder (when set) on the "default" tooltip and shows it at the end of the frame. Senders set `id`
// to the tapped element's instance number as decimal text (a new GUID otherwise); the receiver does
// not read it. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Guid.h"
#include "framework/ui/contracts/ITooltipView.h"

namespace Engine {
class RectTransform;
}

namespace Orvex::Presentation {

struct DisplayTooltipMessage : Core::IMessage {
  std::string id = Core::NewGuidText();
  std::function<void(ITooltipView&)> builder;
  std::shared_ptr<Engine::RectTransform> target;
};

}  // namespace Orvex::Presentation
