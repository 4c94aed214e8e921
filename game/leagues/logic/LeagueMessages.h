#pragma once
// The league invite screen asks for a shareable invite link.
#include <cstdint>
#include <string>

#include "framework/core/bus/IMessageBus.h"

namespace VNT::Leagues {

// `friendToken` is the text "invalid-friend-token" when the screen got none.
struct LeagueExternalInviteMessage : Orvex::Core::IMessage {
  std::int64_t userId = 0;
  std::string friendToken;
  std::int64_t leagueId = 0;
};

}  // namespace VNT::Leagues
