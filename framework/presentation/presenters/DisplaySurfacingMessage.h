#pragma once
// Asks for a one-time hint over the screen on top of the navigation stack. The surfacing assistant
// keys the hint by that screen's object name: a screen that had its hint gets none and `onCompleted`
// runs at once; otherwise `surfacingText` is shown in pages (split at "<br/>") and `onCompleted`
// runs once the last page has been continued and the hint has left. Main thread.
#include <functional>
#include <string>

#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Presentation {

struct DisplaySurfacingMessage : Core::IMessage {
  std::string surfacingText;
  std::function<void()> onCompleted;
};

}  // namespace Orvex::Presentation
