#pragma once
// Asks the balance views to play what they have queued: the reward router sends it after granting
// currencies, coin stacks or tier points. `context` is the grant's (an "origin" rectangle moves the
// trail's start there); none when it had none.
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"

namespace VNT::Shop {

struct BalanceAnimateMessage : Orvex::Core::IMessage {
  std::shared_ptr<Orvex::Core::Dictionary> context;
};

}  // namespace VNT::Shop
