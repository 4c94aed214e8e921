#pragma once
// The base of a badge task type: a configuration asset naming its badge (`identifier`) and the
// content `restrictions` handed to the restriction handler before a badge is stored. A subclass
// decides when its badge shows (`ScheduleAsync`) with the operations below.
//
//   Constructor(handler, store, bus)     the injection: keeps the collaborators and subscribes the
//                                        asset to the bus, so a subclass that is an ISubscriber<T>
//                                        hears those messages (held weakly, as every subscriber)
//   ScheduleAsync()                      re-evaluates the type; the base does nothing
//   GetDeeplinkData()                    data for a host's deep link; the base gives none
//   DoSchedule(identifier | task, cond)  when the condition is absent or true: the handler is asked
//                                        with the always-available flag set (so the restrictions
//                                        are not evaluated), then the task (object id 0 for an
//                                        identifier) is stored, an equal stored one merged into
//                                        it, and announced with TaskNotificationCreatedMessage,
//                                        also when it was stored already. Callers need not await
//                                        it: with the handler's immediate answer the task is stored
//                                        before it returns; a failure is logged as unhandled
//   DeleteNotification(task)             removed from the store, and announced with
//                                        TaskNotificationDeletedMessage whether or not it was stored
//   DeleteNotificationsForType(id)       each stored task of the identifier (a copy of the list, in
//                                        stored order) through DeleteNotification; none, no message
//   GetActiveTaskNotificationForType     the first stored task of the identifier; for an object id
//                                        of 1 or more, the first with that object id too
//   HandleTaskNotificationChangesAsync   a stored task: deleted unless `onValidate` answers false;
//                                        none stored: ScheduleAsync started, not awaited
// Main thread only.
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/content/AssetReader.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IContentRestrictionHandler.h"
#include "framework/ui/notifications/ITaskNotificationDataSource.h"
#include "framework/ui/notifications/UITaskNotificationIdentifier.h"

namespace Orvex::UI {

class TaskNotificationDefinition : public Core::BaseConfigAsset {
 public:
  std::shared_ptr<UITaskNotificationIdentifier> identifier;
  Presentation::ContentRestrictionList restrictions;

  void Constructor(std::shared_ptr<Presentation::IContentRestrictionHandler> contentRestrictionHandler,
                   std::shared_ptr<ITaskNotificationDataSource> taskNotificationDataSource,
                   std::shared_ptr<Core::IMessageBus> messageBus);

  virtual Engine::Task<void> ScheduleAsync();
  virtual std::shared_ptr<Core::Dictionary> GetDeeplinkData() { return nullptr; }
  // "identifier": the badge type's text.
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  using Condition = std::function<bool()>;
  using Validation = std::function<Engine::Task<bool>()>;

  Engine::Task<void> DoSchedule(std::shared_ptr<UITaskNotificationIdentifier> identifier, const Condition& condition = {});
  // A condition already decided (a lambda must not pick this one through its conversion to bool).
  template <class B>
    requires std::same_as<B, bool>
  Engine::Task<void> DoSchedule(std::shared_ptr<UITaskNotificationIdentifier> identifier, B condition) {
    if (!condition) return Engine::CompletedTask();
    return DoSchedule(std::move(identifier), Condition());
  }
  Engine::Task<void> DoSchedule(TaskNotification task, const Condition& condition = {});
  void DeleteNotification(const TaskNotification& task);
  void DeleteNotificationsForType(const UITaskNotificationIdentifier& identifier);
  std::optional<TaskNotification> GetActiveTaskNotificationForType(const UITaskNotificationIdentifier& identifier,
                                                                   std::int32_t objectId);
  Engine::Task<void> HandleTaskNotificationChangesAsync(std::shared_ptr<UITaskNotificationIdentifier> identifier,
                                                        std::int32_t objectId, Validation onValidate = {});
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

  std::shared_ptr<Presentation::IContentRestrictionHandler> _contentRestrictionHandler;
  std::shared_ptr<ITaskNotificationDataSource> _taskNotificationDataSource;
  std::shared_ptr<Core::IMessageBus> _messageBus;
};

}  // namespace Orvex::UI
