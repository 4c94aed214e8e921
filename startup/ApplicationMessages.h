#pragma once
// The application's lifecycle messages. Modules publish these on the bus instead of calling the
// application state manager; the background and foreground messages are the manager's own.
// None carries fields.
#include "startup/ApplicationRestartRequestMessage.h"
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Startup {

struct ApplicationBackgroundMessage : Orvex::Core::IMessage {};
struct ApplicationForegroundMessage : Orvex::Core::IMessage {};
struct ApplicationWillLoadDataMessage : Orvex::Core::IMessage {};
struct ApplicationDidLoadDataMessage : Orvex::Core::IMessage {};
struct ApplicationMainMenuLoadedMessage : Orvex::Core::IMessage {};
struct ApplicationMainMenuStartedMessage : Orvex::Core::IMessage {};
struct ApplicationMainMenuPausedMessage : Orvex::Core::IMessage {};
struct ApplicationMainMenuResumedMessage : Orvex::Core::IMessage {};
// Switch the restart-on-foreground rule off (a rewarded video keeps the player away) and on again.
struct ApplicationTimeoutDisabledMessage : Orvex::Core::IMessage {};
struct ApplicationTimeoutEnabledMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Startup
