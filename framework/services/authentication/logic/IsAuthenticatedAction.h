#pragma once
// Whether the API client holds an access token that is not empty (the session's first decision).
#include "framework/actions/ScriptableAction.h"
#include "framework/core/api/ApiClient.h"
#include "framework/core/container/ServiceInstance.h"

namespace Orvex::Authentication {

class IIsAuthenticatedAction : public virtual Actions::IScriptableActionOutput<bool> {};

class IsAuthenticatedAction final : public Actions::ScriptableActionOutput<bool>, public IIsAuthenticatedAction {
 public:
  using Dependencies = Core::Deps<Core::IApiClient>;
  explicit IsAuthenticatedAction(std::shared_ptr<Core::IApiClient> apiClient) : _apiClient(std::move(apiClient)) {}

 protected:
  Engine::Task<bool> GenerateOutputAsync() override {
    return Engine::Task<bool>::FromResult(_apiClient->IsAuthenticated());
  }

 private:
  std::shared_ptr<Core::IApiClient> _apiClient;
};

}  // namespace Orvex::Authentication
