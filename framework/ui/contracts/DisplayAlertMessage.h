#pragma once
// Asks for an alert dialog. The alert listener of the application shell routes to the alert screen
// with the context entries "shouldRespondToBackButton" and "builder"; the screen runs the builder on
// its view when it loads, and the back key closes the alert only when `shouldRespondToBackButton` is
// true. `id` (a new GUID unless set) is not read by the receiver. Main thread.
#include <functional>
#include <string>

#include "framework/core/foundation/Guid.h"
#include "framework/ui/contracts/IAlertView.h"
#include "framework/ui/contracts/OverlayPriority.h"

namespace Orvex::Presentation {

struct DisplayAlertMessage : IDisplayOverlayMessage {
  std::string id = Core::NewGuidText();
  std::function<void(IAlertView&)> builder;
  OverlayPriority priority = OverlayPriority::Low;
  bool shouldRespondToBackButton = true;
};

}  // namespace Orvex::Presentation
