/*
 * Declares each action as an interface for callers and a class that does the work. Both classes
 * hold the same kind of data source, passed to the constructor, and override GenerateOutputAsync
 * as the step that turns input into output.
 */
#pragma once
// The two actions of the badge store.
//   ITaskNotificationGetAllAction   input: identifier texts; output: the stored tasks whose
//                                   identifier is one of them, in stored order
//   ITaskNotificationDeleteAction   input: (identifier text, object id); output: the removed task,
//                                   or nothing
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/ui/notifications/ITaskNotificationDataSource.h"

namespace Orvex::UI {

// Adds no members; it gives this input and output pair a type of its own to ask for. The base is
// virtual so that a class reaching it by several virtual paths holds it once.
class ITaskNotificationGetAllAction
    : public virtual Actions::IScriptableActionInputOutput<std::vector<std::string>, std::vector<TaskNotification>> {};

class ITaskNotificationDeleteAction
    : public virtual Actions::IScriptableActionInputOutput<std::tuple<std::string, std::int32_t>,
                                                           std::optional<TaskNotification>> {};

// Reads only: the stored list is left as it was. Dependencies names the interface the constructor
// takes, so the two have to change together.
class TaskNotificationGetAllAction
    : public Actions::ScriptableActionInputOutput<std::vector<std::string>, std::vector<TaskNotification>>,
      public ITaskNotificationGetAllAction {
 public:
  using Dependencies = Core::Deps<ITaskNotificationDataSource>;
  explicit TaskNotificationGetAllAction(std::shared_ptr<ITaskNotificationDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Actions::Task<std::vector<TaskNotification>> GenerateOutputAsync(std::vector<std::string> identifiers) override;

 private:
  std::shared_ptr<ITaskNotificationDataSource> _dataSource;
};

// Changes the store: a second call with the same input finds the next equal entry, or nothing.
class TaskNotificationDeleteAction
    : public Actions::ScriptableActionInputOutput<std::tuple<std::string, std::int32_t>, std::optional<TaskNotification>>,
      public ITaskNotificationDeleteAction {
 public:
  using Dependencies = Core::Deps<ITaskNotificationDataSource>;
  explicit TaskNotificationDeleteAction(std::shared_ptr<ITaskNotificationDataSource> dataSource)
      : _dataSource(std::move(dataSource)) {}

 protected:
  Actions::Task<std::optional<TaskNotification>> GenerateOutputAsync(std::tuple<std::string, std::int32_t> input) override;

 private:
  // Shared ownership keeps the store alive as long as the action.
  std::shared_ptr<ITaskNotificationDataSource> _dataSource;
};

}  // namespace Orvex::UI
