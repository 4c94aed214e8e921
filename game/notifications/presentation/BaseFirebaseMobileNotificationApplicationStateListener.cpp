/*
 * Sorts delivered Firebase messages: a received one is processed at once, an opened one is kept in
 * _opened.
 */
#include "game/notifications/presentation/BaseFirebaseMobileNotificationApplicationStateListener.h"

namespace VNT::Notifications {

std::string BaseFirebaseMobileNotificationApplicationStateListener::GetIdentifier(const std::shared_ptr<Message>& message) {
  return message->notificationOpened ? GetIdentifierFromOpened(message) : GetIdentifierFromReceived(message);
}

void BaseFirebaseMobileNotificationApplicationStateListener::HandleOnFirebaseMessage(const Message& delivered) {
  // A shared copy, so that the stored message does not depend on the caller's reference.
  auto message = std::make_shared<Message>(delivered);
  const std::string identifier = GetIdentifier(message);
  // Drops messages without an identifier and those whose identifier was already recorded.
  if (identifier.empty() || Holds(_receivedMessages, identifier)) return;
  _receivedMessages.push_back(identifier);
  if (!message->notificationOpened)
    ProcessReceived(message);
  else
    _opened = std::move(message);
}

}  // namespace VNT::Notifications
