#pragma once
// The presenter of one badge (one per badge: registered per resolve). It loads the stored tasks of
// the badge's identifiers and then follows the created and deleted messages while bound:
//
//   LoadDataAsync(ids)   nothing for no ids; else the tracked identifiers become `ids` and the
//                        get-all action runs under the presenter's task policy: its tasks become
//                        the tracked list and the view hears their number (0 for none); a failure
//                        gives the view 0 and keeps the tracked list
//   created message      a task of a tracked identifier is appended (no duplicate check)
//   deleted message      every entry equal to the task is removed
// Each change tells the view the tracked count; with no view bound the update is dropped.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/notifications/ITaskNotificationIndicatorView.h"
#include "framework/ui/notifications/TaskNotificationActions.h"
#include "framework/ui/notifications/UITaskNotificationIdentifier.h"

namespace Orvex::UI {

using TaskNotificationIdentifiers = std::vector<std::shared_ptr<UITaskNotificationIdentifier>>;

class ITaskNotificationIndicatorPresenter : public virtual Presentation::IPresenter<ITaskNotificationIndicatorView> {
 public:
  virtual Engine::Task<void> LoadDataAsync(TaskNotificationIdentifiers identifiers) = 0;
};

class TaskNotificationIndicatorPresenter : public Presentation::Presenter<ITaskNotificationIndicatorView>,
                                           public ITaskNotificationIndicatorPresenter,
                                           public Core::ISubscriber<TaskNotificationCreatedMessage>,
                                           public Core::ISubscriber<TaskNotificationDeletedMessage> {
 public:
  using Dependencies = Core::Deps<ITaskNotificationGetAllAction, Core::IMessageBus>;
  TaskNotificationIndicatorPresenter(std::shared_ptr<ITaskNotificationGetAllAction> getAllAction,
                                     std::shared_ptr<Core::IMessageBus> messageBus)
      : Presentation::Presenter<ITaskNotificationIndicatorView>(std::move(messageBus)),
        _taskNotificationGetAllAction(std::move(getAllAction)) {}

  void Bind(std::shared_ptr<ITaskNotificationIndicatorView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  Engine::Task<void> LoadDataAsync(TaskNotificationIdentifiers identifiers) override;
  void OnMessage(const TaskNotificationCreatedMessage& message) override;
  void OnMessage(const TaskNotificationDeletedMessage& message) override;

  const std::vector<TaskNotification>& trackedNotifications() const noexcept { return _trackedNotifications; }

 private:
  bool ShouldHandleMessage(const std::string& identifier) const;
  void SetAmount(int amount);

  std::shared_ptr<ITaskNotificationGetAllAction> _taskNotificationGetAllAction;
  TaskNotificationIdentifiers _trackedIdentifiers;
  std::vector<TaskNotification> _trackedNotifications;
};

}  // namespace Orvex::UI
