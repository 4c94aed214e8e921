#pragma once
// The league module's bus messages.
#include <cstdint>
#include <string>

#include "framework/core/bus/IMessageBus.h"
#include "game/leagues/data/League.h"

namespace VNT::Leagues {

// The league invite screen asks for a shareable invite link.
// `friendToken` is the text "invalid-friend-token" when the screen got none.
struct LeagueExternalInviteMessage : Orvex::Core::IMessage {
  std::int64_t userId = 0;
  std::string friendToken;
  std::int64_t leagueId = 0;
};

// Published after every successful join (at random or by id) with the league the server answered.
struct LeagueJoinedMessage : Orvex::Core::IMessage {
  LeaguePtr league;
};

}  // namespace VNT::Leagues
