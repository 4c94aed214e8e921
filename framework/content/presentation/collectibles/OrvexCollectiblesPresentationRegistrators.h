#pragma once
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// In this order, all singletons: ICollectibleViewModelMapper, IUserCollectibleViewModelMapper,
// ICollectibleViewModelCollection. The definition collection is a configuration asset.
class OrvexCollectiblesPresentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

// Attaches nothing.
class OrvexCollectiblesPresentationScriptableActionHandlerRegistrator final
    : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer&) override {}
};

}  // namespace Orvex::Content
