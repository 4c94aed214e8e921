/*
 * Stores and removes badge tasks and announces the changes on the message bus. Scheduling runs
 * from DoSchedule through the restriction handler to the store and then the bus, while deletion
 * goes straight to the store and then the bus. Constructor must have supplied the three
 * collaborators before these operations run, since they are dereferenced directly.
 */
#include "framework/presentation/notifications/TaskNotificationDefinition.h"

#include <string>
#include <vector>

namespace Orvex::UI {

namespace {
// Takes everything by value, so the coroutine's own frame holds the collaborators and a copy of
// the restrictions. The run can therefore outlast the DoSchedule call that started it without
// reaching back into the definition.
Engine::Task<void> Schedule(std::shared_ptr<Presentation::IContentRestrictionHandler> handler,
                            std::shared_ptr<ITaskNotificationDataSource> store, std::shared_ptr<Core::IMessageBus> bus,
                            Presentation::ContentRestrictionList restrictions, TaskNotification task) {
  // The always-available flag is handed on as the badge tasks always did: the restrictions are
  // carried, not evaluated.
  const bool allowed = co_await handler->IsContentAvailableAsync(true, restrictions, nullptr);
  if (!allowed) co_return;
  // The store is updated before the message goes out, so subscribers that look there on hearing it
  // come after the change.
  store->Add(task);
  TaskNotificationCreatedMessage message;
  message.taskNotification = task;
  bus->Publish(message);
}
}  // namespace

void TaskNotificationDefinition::Constructor(std::shared_ptr<Presentation::IContentRestrictionHandler> contentRestrictionHandler,
                                             std::shared_ptr<ITaskNotificationDataSource> taskNotificationDataSource,
                                             std::shared_ptr<Core::IMessageBus> messageBus) {
  _contentRestrictionHandler = std::move(contentRestrictionHandler);
  _taskNotificationDataSource = std::move(taskNotificationDataSource);
  _messageBus = std::move(messageBus);
  // Subscribing comes last so that a message handler of a subclass finds the collaborators already
  // in place.
  if (_messageBus) _messageBus->Subscribe(SharedAs<TaskNotificationDefinition>());
}

Engine::Task<void> TaskNotificationDefinition::ScheduleAsync() { return Engine::CompletedTask(); }

Engine::Task<void> TaskNotificationDefinition::DoSchedule(std::shared_ptr<UITaskNotificationIdentifier> identifier,
                                                          const Condition& condition) {
  // With no identifier there is nothing to store, and the condition is not asked.
  if (!identifier) return Engine::CompletedTask();
  return DoSchedule(TaskNotification{.identifier = identifier->value, .objectId = 0}, condition);
}

Engine::Task<void> TaskNotificationDefinition::DoSchedule(TaskNotification task, const Condition& condition) {
  // An empty function counts as no condition. Otherwise it is asked once, here, and not again
  // after the handler has answered.
  if (condition && !condition()) return Engine::CompletedTask();
  auto run = Schedule(_contentRestrictionHandler, _taskNotificationDataSource, _messageBus, restrictions, std::move(task));
  // Its callers do not wait for it: a failure goes to the log of unhandled errors, not to them.
  run.Forget();
  return Engine::CompletedTask();
}

void TaskNotificationDefinition::DeleteNotification(const TaskNotification& task) {
  _taskNotificationDataSource->Delete(task.identifier, task.objectId);
  TaskNotificationDeletedMessage message;
  message.taskNotification = task;
  _messageBus->Publish(message);
}

void TaskNotificationDefinition::DeleteNotificationsForType(const UITaskNotificationIdentifier& identifier) {
  // A copy: each deletion changes the stored list.
  std::vector<TaskNotification> stored;
  const auto all = _taskNotificationDataSource->GetAll();
  for (const auto& task : *all)
    if (task.identifier == identifier.value) stored.push_back(task);
  // Tasks go one by one, each with its own message, so a subscriber hearing the first may still
  // find the later ones stored.
  for (const auto& task : stored) DeleteNotification(task);
}

std::optional<TaskNotification> TaskNotificationDefinition::GetActiveTaskNotificationForType(
    const UITaskNotificationIdentifier& identifier, std::int32_t objectId) {
  const auto all = _taskNotificationDataSource->GetAll();
  // An object id below 1 matches any object. With tasks of this identifier stored for objects 5
  // and 7 in that order, id 0 gives the one for 5 and id 7 the one for 7.
  for (const auto& task : *all)
    if (task.identifier == identifier.value && (objectId < 1 || task.objectId == objectId)) return task;
  return std::nullopt;
}

Engine::Task<void> TaskNotificationDefinition::HandleTaskNotificationChangesAsync(
    std::shared_ptr<UITaskNotificationIdentifier> identifier, std::int32_t objectId, Validation onValidate) {
  // Held for the run: the asset may be asked again while it waits.
  auto self = SharedAs<TaskNotificationDefinition>();
  if (!identifier) co_return;
  // The task is copied out of the store, so the one deleted at the end is the one found here, even
  // if the store changes while onValidate waits.
  const auto active = self->GetActiveTaskNotificationForType(*identifier, objectId);
  if (!active) {
    self->ScheduleAsync().Forget();
    co_return;
  }
  if (onValidate) {
    const bool valid = co_await onValidate();
    if (!valid) co_return;
  }
  self->DeleteNotification(*active);
}

void TaskNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  identifier = std::make_shared<UITaskNotificationIdentifier>(fields.GetString("identifier"));
}

// A subclass that overrides this has to call it, or Constructor is not collected and the
// collaborators stay null.
void TaskNotificationDefinition::CollectInjectionMethods(Core::InjectionMethods& methods) {
  BaseConfigAsset::CollectInjectionMethods(methods);
  methods.Add(&TaskNotificationDefinition::Constructor);
}

}  // namespace Orvex::UI
