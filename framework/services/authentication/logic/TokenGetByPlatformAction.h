#pragma once
// Exchanges a platform identity (its credentials map) for the game server's tokens at the
// platform's token path; the API client stores and announces them. A platform outside Apple to
// Facebook fails at once with an ArgumentOutOfRangeException naming "platform". A 404 (no account
// for the identity) is NotFoundException.
#include <optional>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/services/authentication/logic/ExternalConnectionCreateAction.h"

namespace Orvex::Authentication {

class ITokenGetByPlatformAction
    : public virtual Actions::IScriptableActionInputOutput<PlatformCredentials, std::optional<Core::OAuthToken>> {};

class TokenGetByPlatformAction final
    : public Actions::ScriptableActionInputOutput<PlatformCredentials, std::optional<Core::OAuthToken>>,
      public ITokenGetByPlatformAction {
 public:
  using Dependencies = Core::Deps<Core::IApiClient>;
  explicit TokenGetByPlatformAction(std::shared_ptr<Core::IApiClient> apiClient) : _apiClient(std::move(apiClient)) {}

 protected:
  Engine::Task<std::optional<Core::OAuthToken>> GenerateOutputAsync(PlatformCredentials input) override;

 private:
  std::shared_ptr<Core::IApiClient> _apiClient;
};

}  // namespace Orvex::Authentication
