#pragma once
// The game's two bus messages between screens and the outside-service listeners, under the shell's
// names: one type each, so a listener hears them whichever name the publisher used.
#include "startup/PushNotificationOpenDeviceSettingsMessage.h"
#include "game/leagues/logic/LeagueMessages.h"

namespace VNT::Shell {

using LeagueExternalInviteMessage = Leagues::LeagueExternalInviteMessage;
using PushNotificationOpenDeviceSettingsMessage = Startup::PushNotificationOpenDeviceSettingsMessage;

}  // namespace VNT::Shell
