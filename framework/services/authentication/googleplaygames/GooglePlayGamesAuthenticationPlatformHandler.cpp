/*
 * Signs the player in through Google Play Games and gathers the credentials in two asynchronous
 * steps. Awake activates the client; AuthenticateAsync then asks for a sign-in and receives a
 * status by callback. On success CompleteWithCode reads the player id and waits for GetAuthCode,
 * which wraps a second callback in its own task. All outcomes end in the completion source that
 * AuthenticateAsync created, so its caller awaits a single task.
 */
#include "framework/services/authentication/googleplaygames/GooglePlayGamesAuthenticationPlatformHandler.h"

#include <nlohmann/json.hpp>

#include "engine/async/TaskCompletionSource.h"
#include "engine/platform/PlayServicesAvailability.h"
#include "framework/services/authentication/googleplaygames/GooglePlayGamesAuthenticationUtilities.h"

namespace Orvex::Authentication {

namespace {

const char* StatusName(Engine::PlayGamesSignInStatus status) {
  switch (status) {
    case Engine::PlayGamesSignInStatus::Success: return "Success";
    case Engine::PlayGamesSignInStatus::InternalError: return "InternalError";
    case Engine::PlayGamesSignInStatus::Canceled: return "Canceled";
  }
  // Reached for a value outside the three names; the caller then prints the number instead.
  return nullptr;
}

// After a successful sign-in: the player's id, then the access code.
Engine::Task<void> CompleteWithCode(Engine::TaskCompletionSource<Credentials> source,
                                    std::shared_ptr<Engine::IPlayGamesPlatform> playGames) {
  try {
    auto map = std::make_shared<nlohmann::ordered_json>(nlohmann::ordered_json::object());
    (*map)["playerId"] = playGames->LocalUserId();
    std::string code = co_await GetAuthCode(playGames);
    (*map)["authorizationCode"] = std::move(code);
    source.TrySetResult(std::move(map));
  } catch (...) {
    // This coroutine is started without anyone awaiting it, so an exception must be handed to the
    // source here. Otherwise the sign-in task would never complete.
    source.TrySetException(std::current_exception());
  }
}

}  // namespace

Engine::Task<std::string> GetAuthCode(std::shared_ptr<Engine::IPlayGamesPlatform> playGames) {
  Engine::TaskCompletionSource<std::string> source;
  playGames->RequestServerSideAccess(false, [source](std::string code) {
    // An empty code counts as a failure here, which keeps it from reaching the credentials map as
    // if it were usable.
    if (code.empty()) {
      source.TrySetException(Engine::Exception(
          "Failed to obtain server authentication code from Google Play Games services: RequestServerSideAccess "
          "returned an empty auth code."));
      return;
    }
    source.TrySetResult(std::move(code));
  });
  return source.Task();
}

void GooglePlayGamesAuthenticationPlatformHandler::Awake() {
  BaseAuthenticationPlatformHandler::Awake();
  // Without Play Games nothing is activated and no error is raised; AuthenticateAsync looks the
  // platform up again and reports its absence.
  if (auto playGames = Engine::PlayGamesPlatform().Installed()) {
    playGames->SetDebugLogEnabled(true);
    playGames->Activate();
  }
}

Engine::Task<Credentials> GooglePlayGamesAuthenticationPlatformHandler::AuthenticateAsync() {
  auto playGames = Engine::PlayGamesPlatform().Installed();
  if (!playGames)
    return Engine::Task<Credentials>::FromException(Engine::Exception("Google Play Games services are not available."));
  Engine::TaskCompletionSource<Credentials> source;
  // The callback holds its own reference to the platform object, because the success path still
  // needs it to request the code.
  playGames->Authenticate([source, playGames](Engine::PlayGamesSignInStatus status) {
    switch (status) {
      case Engine::PlayGamesSignInStatus::Success:
        CompleteWithCode(source, playGames).Forget();
        return;
      case Engine::PlayGamesSignInStatus::Canceled:
        // A cancellation is kept apart from an error, so callers can tell a player who backed out
        // from a sign-in that failed.
        source.TrySetCanceled();
        return;
      default: {
        const char* name = StatusName(status);
        source.TrySetException(Engine::Exception(std::string("Sign-in failed: ") +
                                                 (name ? name : std::to_string(static_cast<std::int32_t>(status)))));
      }
    }
  });
  return source.Task();
}

bool GooglePlayGamesAuthenticationUtilities::IsPlayServicesAvailable() {
  auto availability = Engine::GoogleApiAvailability().Installed();
  // The null check comes first, so the current activity is requested only when the availability
  // service exists.
  return availability && availability->isGooglePlayServicesAvailable(Engine::AndroidActivity::Current()) == 0;
}

}  // namespace Orvex::Authentication
