#pragma once
// Google Play Games sign-in. When it wakes (after injection) Play Games debug logging is switched
// on and the client activated. The credentials are {"playerId": the signed-in player's id,
// "authorizationCode": the one-time server-side access code}. Statuses: Success → the map;
// Canceled → a cancellation; any other → "Sign-in failed: {status name}". An empty code fails with
// "Failed to obtain server authentication code from Google Play Games services: RequestServerSideAccess
// returned an empty auth code.". Without Play Games on the device every sign-in fails with
// "Google Play Games services are not available.".
#include <memory>

#include "engine/platform/PlayGamesSignIn.h"
#include "framework/services/authentication/BaseAuthenticationPlatformHandler.h"

namespace Orvex::Authentication {

class GooglePlayGamesAuthenticationPlatformHandler final : public BaseAuthenticationPlatformHandler {
 public:
  AuthenticationPlatform platform() const override { return AuthenticationPlatform::Google; }

 protected:
  void Awake() override;
  Engine::Task<Credentials> AuthenticateAsync() override;
};

// The one-time server-side access code, asked for without forcing a new refresh token.
Engine::Task<std::string> GetAuthCode(std::shared_ptr<Engine::IPlayGamesPlatform> playGames);

}  // namespace Orvex::Authentication
