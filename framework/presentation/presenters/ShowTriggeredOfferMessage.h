#pragma once
// Names a product whose triggered offer should be shown, with its overlay priority.
#include <cstdint>

#include "framework/ui/contracts/OverlayPriority.h"

namespace Orvex::Presentation {

struct ShowTriggeredOfferMessage : IDisplayOverlayMessage {
  int64_t productId = 0;
  OverlayPriority priority = OverlayPriority::Low;
};

}  // namespace Orvex::Presentation
