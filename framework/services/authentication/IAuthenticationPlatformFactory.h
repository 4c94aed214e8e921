#pragma once
// The one entry point of signing in: forwards each request to the handler of the chosen platform
// and returns the handler's task unchanged. A platform without a handler (Facebook) fails with a
// KeyNotFoundException before anything is sent.
#include <optional>

#include "engine/async/Task.h"
#include "framework/core/api/OAuthToken.h"
#include "framework/services/authentication/data/ExternalConnection.h"

namespace Orvex::Authentication {

class IAuthenticationPlatformFactory {
 public:
  virtual ~IAuthenticationPlatformFactory() = default;
  virtual Engine::Task<std::optional<Core::OAuthToken>> GetTokenFromAuthenticationPlatformAsync(
      AuthenticationPlatform platform) = 0;
  virtual Engine::Task<ExternalConnectionPtr> LinkAccountWithAuthenticationPlatform(AuthenticationPlatform platform) = 0;
  virtual Engine::Task<ExternalConnectionPtr> UnlinkAccountWithAuthenticationPlatform(AuthenticationPlatform platform) = 0;
};

}  // namespace Orvex::Authentication
