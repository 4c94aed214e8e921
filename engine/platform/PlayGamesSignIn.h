#pragma once
// Google Play Games services sign-in as the client calls it: the client is activated once, signs
// in (the plain sign-in call; a separate manual sign-in exists), reads the signed-in player's id
// and asks for a one-time server-side access code, which the game server exchanges for the
// player's account. Callbacks are handed to the main thread by the Play Games client itself.
// The server-side code is a secret: it is never written to a log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/PlatformServiceSlot.h"

namespace Engine {

enum class PlayGamesSignInStatus : std::int32_t { Success = 0, InternalError = 1, Canceled = 2 };

class IPlayGamesPlatform {
 public:
  virtual ~IPlayGamesPlatform() = default;
  virtual void SetDebugLogEnabled(bool enabled) = 0;
  virtual void Activate() = 0;
  virtual void Authenticate(std::function<void(PlayGamesSignInStatus)> callback) = 0;
  virtual void ManuallyAuthenticate(std::function<void(PlayGamesSignInStatus)> callback) = 0;
  // The signed-in player's id ("" when nobody is signed in).
  virtual std::string LocalUserId() = 0;
  // The callback receives the code, or an empty text when none could be had.
  virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)> callback) = 0;
};

PlatformServiceSlot<IPlayGamesPlatform>& PlayGamesPlatform();

}  // namespace Engine
