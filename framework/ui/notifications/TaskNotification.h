#pragma once
// One thing that needs the player's attention, tagged with the identifier text of its task type.
// Equal when the identifier texts (ordinal) and the object ids are equal. Every task of this
// client has object id 0; look-ups treat an object id below 1 as any object.
#include <cstdint>
#include <string>

#include "framework/core/bus/IMessageBus.h"

namespace Orvex::UI {

struct TaskNotification {
  std::string identifier;
  std::int32_t objectId = 0;
  bool operator==(const TaskNotification&) const = default;
};

struct TaskNotificationCreatedMessage : Core::IMessage {
  TaskNotification taskNotification;
};

struct TaskNotificationDeletedMessage : Core::IMessage {
  TaskNotification taskNotification;
};

}  // namespace Orvex::UI
