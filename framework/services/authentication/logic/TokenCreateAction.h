#pragma once
// A new device account ("api/register"); the API client stores its token, so what follows is sent
// as the new account. The handler attached at start-up then stores the terms acceptance.
#include <optional>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Authentication {

class ITokenCreateAction : public virtual Actions::IScriptableActionOutput<std::optional<Core::OAuthToken>> {};

class TokenCreateAction final : public Actions::ScriptableActionOutput<std::optional<Core::OAuthToken>>,
                                public ITokenCreateAction {
 public:
  using Dependencies = Core::Deps<Core::IApiClient>;
  explicit TokenCreateAction(std::shared_ptr<Core::IApiClient> apiClient) : _apiClient(std::move(apiClient)) {}

 protected:
  Engine::Task<std::optional<Core::OAuthToken>> GenerateOutputAsync() override { return _apiClient->RegisterAsync(); }

 private:
  std::shared_ptr<Core::IApiClient> _apiClient;
};

}  // namespace Orvex::Authentication
