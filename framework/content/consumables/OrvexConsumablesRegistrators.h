#pragma once
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers the content source (over a version pair of its own) and the owned-unit source, each
// wrapped in its cached source, as singletons; then, as singletons in this order, IConsumableGetAction,
// IConsumableGetAllAction, IUserConsumableAddAction, IUserConsumableApplyAction,
// IUserConsumableApplyByIdAction, the empty IActionFactory<IUserConsumableApplyHandler>,
// IUserConsumableDeleteAction and IUserConsumableGetAllAction.
class OrvexConsumablesDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

// Publishes UserConsumableDeletedMessage after the delete action and UserConsumableCreatedMessage
// after the add action, each with the action's output.
class OrvexConsumablesScriptableActionHandlerRegistrator final : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
