#pragma once
// Sign in with Apple. The credentials are {"userIdentity": the Apple user identifier,
// "authorizationCode": the credential's code bytes read as UTF-8 (ill-formed bytes as U+FFFD)},
// from a login with no options, nonce or state. A credential that is not an Apple ID credential
// fails with "Failed to retrieve credential"; an Apple error (a cancelled login included) with its
// localized description. The manager is made with the handler and processes its pending
// callbacks every frame, so answers arrive on the main thread. Without Sign in with Apple on the
// device every login fails with "Sign in with Apple is not available on this device.".
#include <memory>

#include "engine/platform/AppleSignIn.h"
#include "framework/services/authentication/BaseAuthenticationPlatformHandler.h"

namespace Orvex::Authentication {

class AppleAuthenticationPlatformHandler final : public BaseAuthenticationPlatformHandler {
 public:
  AppleAuthenticationPlatformHandler();
  AuthenticationPlatform platform() const override { return AuthenticationPlatform::Apple; }

 protected:
  Engine::Task<Credentials> AuthenticateAsync() override;
  void Update() override;

 private:
  std::shared_ptr<Engine::IAppleAuthManager> _appleAuthManager;
};

}  // namespace Orvex::Authentication
