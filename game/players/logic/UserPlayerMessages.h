#pragma once
// What the rest of the game hears of owned cards. Plain messages, delivered synchronously.
//
//   UserPlayerCreatedMessage          the handler on IAssignPlayerAction (a granted card)
//   UserPlayerModifiedMessage         the player-training module (training claims, fitness); never here
//   UserPlayerRemovedMessage          UserPlayerRemoveHandler and the handler on IQuickSellPlayerAction,
//                                     so a quick sell announces the same card twice
//   UserPlayerLocationChangedMessage  the handler on IUserPlayerSetLocationAction (each card with the
//                                     location asked for it), and the transfer market
//   UserPlayerSubstitutedMessage      the handler on IUserPlayerSubstituteAction (both none when the
//                                     server gave no answer)
#include <utility>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Players {

// An owned card with a location beside it (the one asked for; the card carries its current one).
using UserPlayerLocationList = std::vector<std::pair<UserPlayerPtr, UserPlayer::Location>>;

struct UserPlayerCreatedMessage : Orvex::Core::IMessage {
  UserPlayerPtr userPlayer;
};

struct UserPlayerModifiedMessage : Orvex::Core::IMessage {
  UserPlayerPtr userPlayer;
};

struct UserPlayerRemovedMessage : Orvex::Core::IMessage {
  UserPlayerPtr userPlayer;
};

struct UserPlayerLocationChangedMessage : Orvex::Core::IMessage {
  UserPlayerLocationList players;
};

// Two owned players swapped places.
struct UserPlayerSubstitutedMessage : Orvex::Core::IMessage {
  UserPlayerPtr userPlayerA;
  UserPlayerPtr userPlayerB;
};

}  // namespace VNT::Players
