/*
 * Translates the link operations into requests to the game server and returns the API client's
 * tasks directly, without any state or caching of its own. Adding a link is the one call with a
 * local check, because its path depends on the platform.
 */
#include "framework/services/authentication/data/ExternalConnectionDataSource.h"

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"

namespace Orvex::Authentication {

Engine::Task<ExternalConnectionList> ExternalConnectionDataSource::GetAllAsync() {
  return _apiClient->GetAsync<ExternalConnectionList>("api/v1/user/externalconnections", true);
}

Engine::Task<ExternalConnectionPtr> ExternalConnectionDataSource::AddExternalConnectionAsync(
    AuthenticationPlatform authenticationPlatform, Credentials parameters) {
  auto path = LinkPath(authenticationPlatform);
  if (!path) {
    // The error travels in the returned task instead of being thrown here, so the caller meets it
    // when awaiting, as with a server failure.
    return Engine::Task<ExternalConnectionPtr>::FromException(Engine::ArgumentOutOfRangeException(
        "authenticationPlatform", std::to_string(static_cast<std::int32_t>(authenticationPlatform))));
  }
  const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
  // A null map is posted as the empty object {}.
  return _apiClient->PostAsync<ExternalConnectionPtr>(*path, parameters ? parameters.get() : &empty);
}

Engine::Task<bool> ExternalConnectionDataSource::DeleteExternalConnectionAsync(std::int64_t id) {
  return _apiClient->DeleteAsync("api/v1/user/externalconnections/" + std::to_string(id));
}

}  // namespace Orvex::Authentication
