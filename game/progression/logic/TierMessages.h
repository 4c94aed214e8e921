#pragma once
// The two messages of a change of tier points, published on the default bus:
//
//   TierPointsChangedMessage  after every tier-point stack the franchise was given: its totals after
//                             the change (tierPoints, highestTierPoints) and the stack's points
//                             (tierPointsGained; negative for a loss, 0 for an empty stack)
//   TierChangedMessage        only when a gain moved the franchise into a higher tier (the start-up
//                             listener publishes it); a drop announces nothing
// Main thread.
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"

namespace VNT::Progression {

struct TierPointsChangedMessage : Orvex::Core::IMessage {
  std::int64_t tierPoints = 0;
  std::int64_t highestTierPoints = 0;
  std::int32_t tierPointsGained = 0;
};

struct TierChangedMessage : Orvex::Core::IMessage {};

}  // namespace VNT::Progression
