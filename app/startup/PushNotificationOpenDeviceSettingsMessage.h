#pragma once
// The settings screen asks for the operating system's notification settings of the application.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Startup {

struct PushNotificationOpenDeviceSettingsMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Startup
