#pragma once
// A recording Play Games client. Calls are recorded by name ("SetDebugLogEnabled(true)", "Activate",
// "Authenticate", "ManuallyAuthenticate", "LocalUserId", "RequestServerSideAccess(false)"). A
// sign-in answers `status` inside the call and the access request answers `serverCode`, unless
// `holdSignIn` is set: then the sign-in waits for AnswerSignIn. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/PlayGamesSignIn.h"

namespace Engine {

class FakePlayGamesSignIn final : public IPlayGamesPlatform {
 public:
  PlayGamesSignInStatus status = PlayGamesSignInStatus::Success;
  std::string playerId = "g-player";
  std::string serverCode = "server-code";
  bool holdSignIn = false;

  // Answers the oldest held sign-in; false when none is held.
  bool AnswerSignIn(PlayGamesSignInStatus answer);

  const std::vector<std::string>& Calls() const { return calls_; }

  void SetDebugLogEnabled(bool enabled) override;
  void Activate() override;
  void Authenticate(std::function<void(PlayGamesSignInStatus)> callback) override;
  void ManuallyAuthenticate(std::function<void(PlayGamesSignInStatus)> callback) override;
  std::string LocalUserId() override;
  void RequestServerSideAccess(bool forceRefreshToken, std::function<void(std::string)> callback) override;

 private:
  void SignIn(std::function<void(PlayGamesSignInStatus)> callback);

  std::vector<std::string> calls_;
  std::vector<std::function<void(PlayGamesSignInStatus)>> held_;
};

}  // namespace Engine
