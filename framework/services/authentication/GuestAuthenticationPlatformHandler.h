#pragma once
// Continue as a guest: a new device account on every call (failures unchanged); no credentials, so
// linking a guest fails with the data source's argument error as an AuthenticationException.
#include <nlohmann/json.hpp>

#include "framework/services/authentication/BaseAuthenticationPlatformHandler.h"

namespace Orvex::Authentication {

class GuestAuthenticationPlatformHandler final : public BaseAuthenticationPlatformHandler {
 public:
  AuthenticationPlatform platform() const override { return AuthenticationPlatform::Guest; }
  Engine::Task<std::optional<Core::OAuthToken>> GetAuthenticationTokenAsync() override {
    return _tokenCreateAction->ProcessAsync();
  }

 protected:
  Engine::Task<Credentials> AuthenticateAsync() override {
    return Engine::Task<Credentials>::FromResult(std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object()));
  }
};

}  // namespace Orvex::Authentication
