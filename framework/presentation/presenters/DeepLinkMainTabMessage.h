#pragma once
// Selects a main tab: published by the router for a link whose authority is "main" and which carries
// the query parameter "tab" (`tab` is that parameter as an integer). The main tab screen scrolls,
// animated, to the tab with that index. Main thread.
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Presentation {

struct DeepLinkMainTabMessage : Core::IMessage {
  int32_t tab = 0;
};

}  // namespace Orvex::Presentation
