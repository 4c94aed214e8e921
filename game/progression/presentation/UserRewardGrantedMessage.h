#pragma once
// The user's waiting rewards were read again or granted; what shows them refreshes.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Progression {

struct UserRewardGrantedMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Progression
