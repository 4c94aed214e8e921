#pragma once
// The remote configuration variables have new values.
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Core {

struct RemoteConfigChangedMessage : IMessage {};

}  // namespace Orvex::Core
