#pragma once
// The base of the listeners of push-service messages: sorts each message the push service
// delivers into received (ProcessReceived at once) or opened (held for the manager's routine,
// replacing an earlier one). A message id seen before, received or opened, is ignored, and so is a
// message without id, whole. The subclass answers the identifiers (the message id). Attach
// HandleOnFirebaseMessage to the push-service listener's onMessageReceived. Main thread.
#include <string>

#include "engine/platform/FirebaseMessaging.h"
#include "game/notifications/presentation/BaseMobileNotificationApplicationStateListener.h"

namespace VNT::Notifications {

class BaseFirebaseMobileNotificationApplicationStateListener
    : public BaseMobileNotificationApplicationStateListener<Engine::Firebase::FirebaseMessage,
                                                            Engine::Firebase::FirebaseMessage> {
 public:
  using Message = Engine::Firebase::FirebaseMessage;

  std::string GetIdentifier(const std::shared_ptr<Message>& message);
  void HandleOnFirebaseMessage(const Message& message);
};

}  // namespace VNT::Notifications
