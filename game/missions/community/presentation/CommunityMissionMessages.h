#pragma once
// Published after the player claimed a community mission's reward.
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"

namespace VNT::Missions::Community {

struct CommunityMissionClaimedMessage : Orvex::Core::IMessage {
  std::int64_t communityMissionId = 0;
};

}  // namespace VNT::Missions::Community
