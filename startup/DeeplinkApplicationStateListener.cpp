/*
 * Links come in by two ways, the activation event and the launch address, and meet in
 * HandleDeeplink, which either stores the link or publishes a routing request on the bus. The
 * main-menu calls send a stored link through the same method again.
 */
#include "startup/DeeplinkApplicationStateListener.h"

#include "engine/async/WeakGuard.h"
#include "engine/platform/DeepLinks.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Startup {

void DeeplinkApplicationStateListener::OnApplicationWillStart() {
  BaseApplicationStateListener::OnApplicationWillStart();
  // Drops an earlier subscription first, so a second will start does not get each link handled
  // twice.
  Unsubscribe();
  subscription_ = Engine::DeepLinks::deepLinkActivated().Add([guard = Engine::WeakGuard(this)](const std::string& url) {
    if (auto self = guard.Lock()) self->HandleDeeplink(url);
  });
  HandleDeeplink(Engine::DeepLinks::absoluteURL());
}

void DeeplinkApplicationStateListener::HandleDeeplink(const std::string& url) {
  if (url.empty()) return;
  if (!_isInMainMenu) {
    _pendingDeeplinkUrl = url;
    return;
  }
  Orvex::Presentation::RoutingRequestMessage message;
  // The link is captured by value, so the builder does not depend on the caller's string when it
  // runs.
  message.builder = [url](Orvex::Presentation::IRouter& router) { router.Route(url); };
  _messageBus()->Publish(message);
}

void DeeplinkApplicationStateListener::HandlePending() {
  // Taken out before handling, because HandleDeeplink may store a link in the same field. A
  // moved-from string has no specified content, hence the clear.
  const std::string url = std::move(_pendingDeeplinkUrl);
  _pendingDeeplinkUrl.clear();
  HandleDeeplink(url);
}

void DeeplinkApplicationStateListener::OnApplicationMainMenuStarted() {
  // The base call must come first: it sets the flag, without which HandlePending would only store
  // the link again.
  BaseApplicationStateListener::OnApplicationMainMenuStarted();
  HandlePending();
}

void DeeplinkApplicationStateListener::OnApplicationMainMenuResumed() {
  BaseApplicationStateListener::OnApplicationMainMenuResumed();
  HandlePending();
}

void DeeplinkApplicationStateListener::Unsubscribe() {
  if (subscription_ != 0) Engine::DeepLinks::deepLinkActivated().Remove(subscription_);
  subscription_ = 0;
}

void DeeplinkApplicationStateListener::OnApplicationQuit() { Unsubscribe(); }
void DeeplinkApplicationStateListener::OnDestroy() {
  Unsubscribe();
  BaseApplicationStateListener::OnDestroy();
}

}  // namespace VNT::Startup
