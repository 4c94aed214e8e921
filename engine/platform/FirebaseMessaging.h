#pragma once
// The push-messaging service (Firebase Cloud Messaging) as the client calls it: the device's push
// token (asked for, and announced when it changes), received push messages, and the switch that
// registers the token when the service starts. The operating system's low-memory warning is
// announced here too, as the platform delivers both to the same native bridge. Nothing installed:
// no push messages in this build.
//
// The push token is a secret of the device: callers never log it. Main thread: the events are
// raised there; GetTokenAsync may complete on another thread.
#include <map>
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/platform/PlatformServiceSlot.h"

namespace Engine::Firebase {

struct FirebaseMessage {
  std::string messageId;
  std::string from{};
  std::map<std::string, std::string> data{};
  std::string notificationTitle{};
  std::string notificationBody{};
  // True when the message reached the application because the user opened its notification.
  bool notificationOpened = false;
};

}  // namespace Engine::Firebase

namespace Engine {

class IFirebaseMessaging {
 public:
  virtual ~IFirebaseMessaging() = default;
  // The current token; fails when the service cannot give one.
  virtual Task<std::string> GetTokenAsync() = 0;
  virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;

  Event<const std::string&> TokenReceived;
  Event<const Firebase::FirebaseMessage&> MessageReceived;
  Event<> LowMemory;
};

PlatformServiceSlot<IFirebaseMessaging>& FirebaseMessaging();

}  // namespace Engine
