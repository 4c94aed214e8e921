#pragma once
// Published by the reward router around the presentation of granted items; the application pauses
// the main menu between them.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Progression {

struct RewardHandlingStartedMessage : Orvex::Core::IMessage {};
struct RewardHandlingStoppedMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Progression
