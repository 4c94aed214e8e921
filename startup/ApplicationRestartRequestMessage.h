#pragma once
// Asks the application to restart at once: the application state manager runs its restart
// callbacks and loads the "Session" scene again. Published on the bus; no fields.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Startup {

struct ApplicationRestartRequestMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Startup
