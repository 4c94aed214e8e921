/*
 * Turns a definition's decision into messages on the bus. The deriving type's Create calls
 * Schedule or Cancel, which fill a request with the definition's identifier and publish it; before
 * injection has supplied a bus, both return without publishing.
 */
#include "game/notifications/logic/LocalMobileNotificationDefinition.h"

#include "game/notifications/logic/MobileNotificationMessages.h"

namespace VNT::Notifications {

void LocalMobileNotificationDefinition::Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _messageBus = std::move(messageBus);
  if (_messageBus) _messageBus->Subscribe(SharedAs<LocalMobileNotificationDefinition>());
}

void LocalMobileNotificationDefinition::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  MobileNotificationDefinition::CollectInjectionMethods(methods);
  methods.Add(&LocalMobileNotificationDefinition::Constructor);
}

Engine::Task<void> LocalMobileNotificationDefinition::Create(const std::function<bool()>& conditionPredicate) {
  // An empty condition counts as true. The refusal returns a finished task, so callers can await
  // either outcome alike.
  if (conditionPredicate && !conditionPredicate()) return Engine::CompletedTask();
  return Create();
}

void LocalMobileNotificationDefinition::Cancel() {
  if (!_messageBus) return;
  LocalMobileNotificationsRequestCancellationMessage message;
  message.identifiers = {identifier};
  _messageBus->Publish(message);
}

void LocalMobileNotificationDefinition::Cancel(const std::function<bool()>& conditionPredicate) {
  if (!conditionPredicate || conditionPredicate()) Cancel();
}

void LocalMobileNotificationDefinition::Schedule(std::string title, std::string body, int32_t deliveryInSeconds,
                                                 Orvex::Core::StringDictionary data) {
  // Must come before the schedule request: both carry the same identifier, so a later cancellation
  // would be aimed at the new request too. Cancel is virtual, so an override in a deriving type
  // runs here.
  if (cancelPendingOnSchedule) Cancel();
  if (!_messageBus) return;
  LocalMobileNotificationsRequestScheduleMessage message;
  message.identifier = identifier;
  message.title = std::move(title);
  message.body = std::move(body);
  message.shouldReschedule = shouldReschedule;
  message.deliveryTimeInSeconds = deliveryInSeconds;
  message.data = std::move(data);
  _messageBus->Publish(message);
}

}  // namespace VNT::Notifications
