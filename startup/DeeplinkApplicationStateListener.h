#pragma once
// Takes the operating system's deep links and routes them once the main menu runs. A link that
// arrives outside the main menu (at launch, during a match or a reward presentation) waits, one
// at most: a later one replaces it. Routing goes through the router's Route(url), so its check
// of the address (https to the browser, the app's own scheme in the app) applies. Main thread.
#include <string>

#include "startup/BaseApplicationStateListener.h"
#include "engine/base/Event.h"

namespace VNT::Startup {

class DeeplinkApplicationStateListener final : public BaseApplicationStateListener {
 public:
  void OnApplicationWillStart() override;
  void OnApplicationMainMenuStarted() override;
  void OnApplicationMainMenuResumed() override;

  const std::string& PendingDeeplinkUrl() const noexcept { return _pendingDeeplinkUrl; }

 protected:
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void HandleDeeplink(const std::string& url);
  void HandlePending();
  void Unsubscribe();

  std::string _pendingDeeplinkUrl;
  Engine::Event<const std::string&>::Token subscription_ = 0;
};

}  // namespace VNT::Startup
