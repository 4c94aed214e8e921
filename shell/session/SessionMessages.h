#pragma once
// The session's bus messages: the session is complete (the load screen follows), run the check
// once more (after a platform sign-in), and the flow goes to account creation.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Shell {

struct SessionCompletedMessage : Orvex::Core::IMessage {};
struct SessionReauthenticateMessage : Orvex::Core::IMessage {};
struct SessionCreateMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Shell
