#pragma once
// The bus messages of the local notifications: a definition's requests to schedule or cancel its
// notification (only the local listener carries them out), and the listeners' announcements of an
// opened or a received notification (no handler in the client).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/foundation/Value.h"

namespace VNT::Notifications {

struct LocalMobileNotificationsRequestScheduleMessage : Orvex::Core::IMessage {
  int32_t identifier = 0;
  std::string title;
  std::string body;
  std::optional<int32_t> deliveryTimeInSeconds;  // seconds from now
  bool shouldReschedule = false;
  // The listener adds its own entries ("identifier", "title", "body", "guid") to its copy.
  Orvex::Core::StringDictionary data;
};

struct LocalMobileNotificationsRequestCancellationMessage : Orvex::Core::IMessage {
  std::vector<int32_t> identifiers;
};

struct NotificationOpenedMessage : Orvex::Core::IMessage {
  std::string identifier;
  std::string title;
  std::string body;
  std::string source;
  std::string deeplink;
};

struct NotificationReceivedMessage : Orvex::Core::IMessage {
  std::string identifier;
  std::string title;
  std::string body;
  std::string source;
  std::optional<std::string> deeplink;  // none when the definition has no deep link
  bool shouldShowInGame = false;
};

}  // namespace VNT::Notifications
