#pragma once
// One sign-in platform's handler: a token for the platform's identity (a device account linked to
// it when the server does not know it yet), and linking or unlinking that identity.
#include <optional>

#include "engine/async/Task.h"
#include "framework/core/api/OAuthToken.h"
#include "framework/services/authentication/data/ExternalConnection.h"

namespace Orvex::Authentication {

class IAuthenticationPlatformHandler {
 public:
  virtual ~IAuthenticationPlatformHandler() = default;
  virtual AuthenticationPlatform platform() const = 0;
  virtual Engine::Task<std::optional<Core::OAuthToken>> GetAuthenticationTokenAsync() = 0;
  virtual Engine::Task<ExternalConnectionPtr> LinkAccountAsync() = 0;
  virtual Engine::Task<ExternalConnectionPtr> UnlinkAccountAsync() = 0;
};

}  // namespace Orvex::Authentication
