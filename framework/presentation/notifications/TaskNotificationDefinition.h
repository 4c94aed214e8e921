#pragma once
// The base of a badge task type: a configuration asset naming its badge (`identifier`) and the
// content `restrictions` that must allow a badge before it is stored. A subclass decides when its
// badge shows (`ScheduleAsync`) and uses the two operations below.
//
//   Constructor(handler, store, bus)   the injection: keeps the collaborators and subscribes the
//                                      asset to the bus, so a subclass that is an ISubscriber<T>
//                                      hears those messages (held weakly, as every subscriber)
//   ScheduleAsync()                    run when the application schedules its badge tasks (the main
//                                      window's task list on load); the base does nothing
//   DoSchedule(identifier, condition)  a badge of the identifier, object id 0: when the condition is
//                                      absent or true and the restrictions allow it, stored
//                                      (replacing an equal badge) and announced with
//                                      TaskNotificationCreatedMessage
//   DeleteNotificationsForType(id)     every stored badge of the identifier removed, each announced
//                                      with TaskNotificationDeletedMessage
// Main thread only.
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/content/AssetReader.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/config/BaseConfigAsset.h"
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
  // "identifier": the badge type's text.
  void Deserialize(const Engine::AssetReader& fields) override;

 protected:
  Engine::Task<void> DoSchedule(std::shared_ptr<UITaskNotificationIdentifier> identifier,
                                std::optional<bool> condition = std::nullopt);
  void DeleteNotificationsForType(const UITaskNotificationIdentifier& identifier);
  void CollectInjectionMethods(Core::InjectionMethods& methods) override;

  std::shared_ptr<Presentation::IContentRestrictionHandler> _contentRestrictionHandler;
  std::shared_ptr<ITaskNotificationDataSource> _taskNotificationDataSource;
  std::shared_ptr<Core::IMessageBus> _messageBus;
};

}  // namespace Orvex::UI
