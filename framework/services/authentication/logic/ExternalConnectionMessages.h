#pragma once
// Announced by the handlers attached at start-up: a link was created, or removed.
#include <string>

#include "framework/core/bus/IMessageBus.h"
#include "framework/services/authentication/AuthenticationPlatform.h"

namespace Orvex::Authentication {

struct ExternalConnectionCreatedMessage : Core::IMessage {
  std::string externalAccountId;
  AuthenticationPlatform authenticationPlatform = AuthenticationPlatform::Guest;
};

struct ExternalConnectionDeletedMessage : Core::IMessage {
  AuthenticationPlatform authenticationPlatform = AuthenticationPlatform::Guest;
};

}  // namespace Orvex::Authentication
