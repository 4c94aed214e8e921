#pragma once
// Announces that new user rewards were granted; screens that show waiting rewards read them again.
// Carries nothing. Main thread.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Progression {

struct UserRewardGrantedMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Progression
