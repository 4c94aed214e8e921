#pragma once
// Asks the toast queue of the application shell to show a toast; the sender never holds a toast view.
//
//   DisplayToastMessage message;
//   message.id = "ValidationException";
//   message.builder = [text](IToastView& toast) { toast.SetRawText(text); };
//   message.priority = OverlayPriority::High;
//   bus->Publish(message);
//
// `id` is a new GUID unless the sender sets one. A toast whose id equals that of a toast still on
// screen is not shown again (the one on screen is highlighted), so senders that want repeats to
// merge set a fixed id naming the situation. With `shouldShowOnceDuringLifetime` the id is also a
// stored-preference key: the toast is shown at most once per installation. The queue runs `builder`
// (when set) on the view just before showing it, at most one toast per frame. Main thread.
#include <functional>
#include <string>

#include "framework/core/foundation/Guid.h"
#include "framework/ui/contracts/IToastView.h"
#include "framework/ui/contracts/OverlayPriority.h"

namespace Orvex::Presentation {

struct DisplayToastMessage : IDisplayOverlayMessage {
  std::string id = Core::NewGuidText();
  std::function<void(IToastView&)> builder;
  bool shouldShowOnceDuringLifetime = false;
  OverlayPriority priority = OverlayPriority::Low;
};

}  // namespace Orvex::Presentation
