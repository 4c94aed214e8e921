/*
 * Passes each application-state call down a tree of listeners: ForEachChild calls the same virtual
 * on each non-null child, so a child's whole branch returns before its next sibling is called. An
 * operation that changes the main-menu flag does so before forwarding. A depth counter lets a
 * listener tell a forwarded call from a direct one.
 */
#include "startup/BaseApplicationStateListener.h"

#include "engine/content/PlayerPrefs.h"
#include "framework/core/bus/MessageBus.h"

namespace VNT::Startup {

// Handlers such as OnMessage(UserDeletedMessage) are reached through this subscription, so an
// override of Awake has to call this one.
void BaseApplicationStateListener::Awake() { Orvex::Core::MessageBus::Default()->Subscribe(SharedAs<BaseApplicationStateListener>()); }

// One counter serves all listeners: under a directly called root a child sees 1 and a grandchild
// 2. ForEachChild's local object lowers it again even when a child throws.
int& BaseApplicationStateListener::ForwardingDepth() noexcept {
  static int depth = 0;
  return depth;
}

bool BaseApplicationStateListener::hasGivenGDPRConsent() {
  return Engine::PlayerPrefs::GetInt("com.quorvane.gdprconsent", 0) != 0;
}

const std::shared_ptr<Orvex::Core::IMessageBus>& BaseApplicationStateListener::_messageBus() {
  return Orvex::Core::MessageBus::Default();
}

void BaseApplicationStateListener::OnApplicationWillStart() {
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationWillStart(); });
}
void BaseApplicationStateListener::OnApplicationDidStart() {
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationDidStart(); });
}
void BaseApplicationStateListener::OnApplicationRestart() {
  _isInMainMenu = false;
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationRestart(); });
}
void BaseApplicationStateListener::OnApplicationWillLoadData() {
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationWillLoadData(); });
}
void BaseApplicationStateListener::OnApplicationDidLoadData() {
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationDidLoadData(); });
}
void BaseApplicationStateListener::OnApplicationDidForeground(bool willRestart) {
  ForEachChild([willRestart](BaseApplicationStateListener& c) { c.OnApplicationDidForeground(willRestart); });
}
void BaseApplicationStateListener::OnApplicationWillBackground() {
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationWillBackground(); });
}
void BaseApplicationStateListener::OnApplicationMainMenuLoaded() {
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationMainMenuLoaded(); });
}
void BaseApplicationStateListener::OnApplicationMainMenuStarted() {
  // Set before an override goes on after its base call; the deep-link listener counts on that when
  // it handles its waiting link.
  _isInMainMenu = true;
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationMainMenuStarted(); });
}
void BaseApplicationStateListener::OnApplicationMainMenuPaused() {
  _isInMainMenu = false;
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationMainMenuPaused(); });
}
void BaseApplicationStateListener::OnApplicationMainMenuResumed() {
  _isInMainMenu = true;
  ForEachChild([](BaseApplicationStateListener& c) { c.OnApplicationMainMenuResumed(); });
}

}  // namespace VNT::Startup
