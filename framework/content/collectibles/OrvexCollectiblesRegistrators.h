#pragma once
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// Registers the content, owned and active sources, each wrapped in its cached source, as
// singletons (the content source over a version pair of its own); then, as singletons in this
// order, ICollectibleGetAction, ICollectibleGetAllAction, ICollectibleGetAllByTypeAction,
// IUserCollectibleAddAction, IUserCollectibleGetAllByTypeAction, IUserCollectibleGetAllAction,
// IUserActiveCollectibleSetByIdAction, IUserActiveCollectibleSetByBaseIdAction and the empty
// IActionFactory<IUserCollectibleApplyHandler>.
class OrvexCollectiblesDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

// Publishes UserCollectibleSetActiveMessage after a set by id that gave an active collectible (a
// set that gave none announces nothing), and UserCollectibleAddedMessage after the add action.
class OrvexCollectiblesScriptableActionRegistrator final : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer& registrator) override;
};

}  // namespace Orvex::Content
