#pragma once
// Published after the player's account was deleted at the server and the preferences wiped.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Startup {

struct UserDeletedMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Startup
