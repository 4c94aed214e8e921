#pragma once
// A followed invite link reached the application; `data` holds the link's parameters ("value",
// "deep_link_sub1", …) exactly as the attribution service delivered them: outside input.
#include <memory>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Presentation {

struct AppsFlyerUserInviteReceivedMessage : Core::IMessage {
  std::shared_ptr<Core::Dictionary> data;
};

}  // namespace Orvex::Presentation
