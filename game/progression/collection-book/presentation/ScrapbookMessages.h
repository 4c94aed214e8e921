#pragma once
// The collection book's bus messages, published by the track action (ScrapbookTrackAction.h):
//
//   CollectionGroupCompletedMessage  {id}: the group the last tracked card completed; published
//                                    before the cache write and before the points message
//   CollectionPointsUpdatedMessage   {previousPoints, currentPoints}: the user's collection points
//                                    around one newly collected card (also when it gained 0)
#include <cstdint>

#include "framework/core/bus/IMessageBus.h"

namespace VNT::Progression {

struct CollectionGroupCompletedMessage : Orvex::Core::IMessage {
  std::int64_t id = 0;
};

struct CollectionPointsUpdatedMessage : Orvex::Core::IMessage {
  std::int64_t previousPoints = 0;
  std::int64_t currentPoints = 0;
};

}  // namespace VNT::Progression
