#pragma once
// Messages of the line-up.
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"
#include "game/playbook/data/Tactics.h"

namespace VNT::Playbook {

// One position's depth chart was stored (published by the position update before the strength
// handlers run); owned cards moved between Roster and Collection without a message of their own.
struct LineupPositionChangedMessage : Orvex::Core::IMessage {
  std::int64_t franchiseId = 0;
  Position position = Position::Unknown;
  LineupPtr newLineup;  // as the server returned it
  LineupPtr oldLineUp;  // as read before the change
};

// Nothing in the client publishes it; subscribers elsewhere listen for it.
struct LineupChangedMessage : Orvex::Core::IMessage {
  std::int64_t franchiseId = 0;
  LineupPtr lineup;
};

}  // namespace VNT::Playbook
