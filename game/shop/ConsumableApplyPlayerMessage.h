#pragma once
// Published after a consumable was applied to an owned player (the fitness refill): the unit
// applied and the player as it is afterwards. Mission trackers count it. The player's record is
// only named here; listeners include the players module for it.
#include <memory>

#include "framework/content/consumables/Consumable.h"
#include "framework/core/bus/IMessageBus.h"

namespace VNT::Players {
struct UserPlayer;
}

namespace VNT::Shop {

struct ConsumableApplyPlayerMessage : Orvex::Core::IMessage {
  std::shared_ptr<Players::UserPlayer> userPlayer;
  Orvex::Content::UserConsumablePtr userConsumable;
};

}  // namespace VNT::Shop
