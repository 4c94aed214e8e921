#pragma once
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Consent {

// A consent request (or a "manage" dialog) finished; published on the main thread.
struct ConsentUpdateMessage : Core::IMessage {
  bool isAccepted = false;
};

}  // namespace Orvex::Consent
