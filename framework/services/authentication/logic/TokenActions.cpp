/*
 * Looks up a platform's token path and hands the credentials to the API client there.
 */
#include "engine/base/Exceptions.h"
#include "framework/services/authentication/logic/TokenGetByPlatformAction.h"

namespace Orvex::Authentication {

Engine::Task<std::optional<Core::OAuthToken>> TokenGetByPlatformAction::GenerateOutputAsync(PlatformCredentials input) {
  auto path = TokenPath(input.first);
  if (!path) {
    // Comes back as a faulted task instead of being thrown, so callers meet it like any other
    // failure.
    return Engine::Task<std::optional<Core::OAuthToken>>::FromException(
        Engine::ArgumentOutOfRangeException("platform", std::to_string(static_cast<std::int32_t>(input.first))));
  }
  return _apiClient->AuthenticateWithExternalEndPointAsync(*path, std::move(input.second));
}

}  // namespace Orvex::Authentication
