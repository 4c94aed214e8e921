#pragma once
// Published by the router for every link it routes to a screen, just before it opens the screen:
// `Uri` is the link as the router read it (lower-cased), `Parameters` its decoded query parameters.
// Main thread.
#include <string>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Presentation {

struct DeepLinkActivatedMessage : Core::IMessage {
  std::string Uri;
  Core::Dictionary Parameters;
};

}  // namespace Orvex::Presentation
