#include "framework/presentation/notifications/TaskNotificationDefinition.h"

#include <string>
#include <vector>

namespace Orvex::UI {

namespace {
Engine::Task<void> Schedule(std::shared_ptr<Presentation::IContentRestrictionHandler> handler,
                            std::shared_ptr<ITaskNotificationDataSource> store, std::shared_ptr<Core::IMessageBus> bus,
                            Presentation::ContentRestrictionList restrictions, std::string identifier) {
  const bool allowed = co_await handler->IsContentAvailableAsync(false, restrictions, nullptr);
  if (!allowed) co_return;
  TaskNotification task{.identifier = identifier, .objectId = 0};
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
  if (_messageBus) _messageBus->Subscribe(SharedAs<TaskNotificationDefinition>());
}

Engine::Task<void> TaskNotificationDefinition::ScheduleAsync() { return Engine::CompletedTask(); }

Engine::Task<void> TaskNotificationDefinition::DoSchedule(std::shared_ptr<UITaskNotificationIdentifier> identifier,
                                                          std::optional<bool> condition) {
  if ((condition && !*condition) || !identifier) return Engine::CompletedTask();
  return Schedule(_contentRestrictionHandler, _taskNotificationDataSource, _messageBus, restrictions, identifier->value);
}

void TaskNotificationDefinition::DeleteNotificationsForType(const UITaskNotificationIdentifier& identifier) {
  auto stored = _taskNotificationDataSource->GetAll();
  std::vector<std::int32_t> objectIds;
  for (const auto& task : *stored)
    if (task.identifier == identifier.value) objectIds.push_back(task.objectId);
  for (std::int32_t objectId : objectIds) {
    auto removed = _taskNotificationDataSource->Delete(identifier.value, objectId);
    if (!removed) continue;
    TaskNotificationDeletedMessage message;
    message.taskNotification = *removed;
    _messageBus->Publish(message);
  }
}

void TaskNotificationDefinition::Deserialize(const Engine::AssetReader& fields) {
  identifier = std::make_shared<UITaskNotificationIdentifier>(fields.GetString("identifier"));
}

void TaskNotificationDefinition::CollectInjectionMethods(Core::InjectionMethods& methods) {
  BaseConfigAsset::CollectInjectionMethods(methods);
  methods.Add(&TaskNotificationDefinition::Constructor);
}

}  // namespace Orvex::UI
