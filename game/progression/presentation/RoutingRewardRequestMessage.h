#pragma once
// Asks the reward router to present granted items: `entityReferences` (the grants, in order),
// `onComplete` (run when the presentation has ended; may be empty) and `context` (when it holds a
// rectangle under "origin", the balance animation starts there). The reward router (one in the main
// scene) is its one subscriber. Main thread.
#include <functional>
#include <memory>

#include "framework/content/entities/EntityReference.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"

namespace VNT::Progression {

struct RoutingRewardRequestMessage : Orvex::Core::IMessage {
  Orvex::Content::UserEntityReferenceList entityReferences;
  std::function<void()> onComplete;
  std::shared_ptr<Orvex::Core::Dictionary> context;
};

}  // namespace VNT::Progression
