#pragma once
// Asks for the operating system's notification settings of the app; the live-operations listener
// opens them. No fields.
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Startup {

struct PushNotificationOpenDeviceSettingsMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Startup
