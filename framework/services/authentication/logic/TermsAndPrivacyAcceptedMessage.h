#pragma once
#include "framework/core/bus/IMessageBus.h"

namespace Orvex::Authentication {

// The player accepted the terms of service and the privacy policy.
struct TermsAndPrivacyAcceptedMessage : Core::IMessage {};

}  // namespace Orvex::Authentication
