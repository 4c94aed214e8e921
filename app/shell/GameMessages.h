#pragma once
// Two bus messages between screens and the outside-service listeners: a shareable league invite
// (the invite presenter sends "invalid-friend-token" when it got no token), and a request to open
// the phone's notification settings for the game.
#include <cstdint>
#include <string>

#include "framework/core/bus/IMessageBus.h"

namespace VNT::Shell {

struct LeagueExternalInviteMessage : Orvex::Core::IMessage {
  std::int64_t userId = 0;
  std::string friendToken;
  std::int64_t leagueId = 0;
};

struct PushNotificationOpenDeviceSettingsMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Shell
