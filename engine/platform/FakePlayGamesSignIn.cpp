/*
 * Records each platform call and answers sign-ins with the scripted status, or holds them for
 * AnswerSignIn. Both authenticate methods share one held list, so they are answered in the order
 * they arrived, whichever kind they are.
 */
#include "engine/platform/FakePlayGamesSignIn.h"

namespace Engine {

void FakePlayGamesSignIn::SetDebugLogEnabled(bool enabled) {
  calls_.push_back(enabled ? "SetDebugLogEnabled(true)" : "SetDebugLogEnabled(false)");
}

void FakePlayGamesSignIn::Activate() { calls_.push_back("Activate"); }

// Leaves recording to its callers, so that each sign-in is listed under the method that was used.
void FakePlayGamesSignIn::SignIn(std::function<void(PlayGamesSignInStatus)> callback) {
  if (holdSignIn) {
    held_.push_back(std::move(callback));
    return;
  }
  if (callback) callback(status);
}

void FakePlayGamesSignIn::Authenticate(std::function<void(PlayGamesSignInStatus)> callback) {
  calls_.push_back("Authenticate");
  SignIn(std::move(callback));
}

void FakePlayGamesSignIn::ManuallyAuthenticate(std::function<void(PlayGamesSignInStatus)> callback) {
  calls_.push_back("ManuallyAuthenticate");
  SignIn(std::move(callback));
}

std::string FakePlayGamesSignIn::LocalUserId() {
  calls_.push_back("LocalUserId");
  return playerId;
}

void FakePlayGamesSignIn::RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)> callback) {
  calls_.push_back(forceRefreshToken ? "RequestServerSideAccess(true)" : "RequestServerSideAccess(false)");
  if (callback) callback(serverCode);
}

bool FakePlayGamesSignIn::AnswerSignIn(PlayGamesSignInStatus answer) {
  if (held_.empty()) return false;
  auto callback = std::move(held_.front());
  // Removed before the callback runs, so a callback that signs in again cannot disturb the entry
  // being answered. A null callback still counts as answered.
  held_.erase(held_.begin());
  if (callback) callback(answer);
  return true;
}

}  // namespace Engine
