/*
 * Gives the notification listeners among the children their turn to act on what they hold, then
 * clears them all. Both triggers make the forwarding base call first, so a child can take up its
 * opened notification during the event, before the routine looks at it when the frame ends.
 */
#include "game/notifications/presentation/MobileNotificationManagerApplicationStateListener.h"

#include <vector>

#include "engine/core/Waits.h"
#include "game/notifications/presentation/IMobileNotificationApplicationStateListener.h"

namespace VNT::Notifications {

void MobileNotificationManagerApplicationStateListener::OnApplicationMainMenuStarted() {
  Startup::BaseUserApplicationStateListener::OnApplicationMainMenuStarted();
  StartCoroutine(ProcessOpenedAtEndOfFrame());
}

void MobileNotificationManagerApplicationStateListener::OnApplicationDidForeground(bool willRestart) {
  Startup::BaseUserApplicationStateListener::OnApplicationDidForeground(willRestart);
  if (!willRestart && _isInMainMenu) StartCoroutine(ProcessOpenedAtEndOfFrame());
}

Engine::Routine MobileNotificationManagerApplicationStateListener::ProcessOpenedAtEndOfFrame() {
  co_await Engine::WaitForEndOfFrame();
  // Held for the pass: a child may be removed while it runs.
  std::vector<std::shared_ptr<Startup::BaseApplicationStateListener>> children = childApplicationStateListeners;
  // Plain pointers are enough, as `children` owns the objects through both loops. A child that is
  // no notification listener casts to null and is left out.
  std::vector<IMobileNotificationApplicationStateListener*> listeners;
  for (const auto& child : children)
    if (auto* listener = dynamic_cast<IMobileNotificationApplicationStateListener*>(child.get()))
      listeners.push_back(listener);
  for (auto* listener : listeners) {
    listener->ProcessOpened();
    if (listener->DidProcessOpened()) break;
  }
  // Also reaches the listeners that a break skipped. One that goes on working after ProcessOpened
  // returned must hold its own reference to the message.
  for (auto* listener : listeners) listener->ResetOpened();
}

}  // namespace VNT::Notifications
