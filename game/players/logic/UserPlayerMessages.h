#pragma once
// Messages of the owned players. Least form.
#include "framework/core/bus/IMessageBus.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Players {

// Two owned players swapped places.
struct UserPlayerSubstitutedMessage : Orvex::Core::IMessage {
  UserPlayerPtr userPlayerA;
  UserPlayerPtr userPlayerB;
};

}  // namespace VNT::Players
