#pragma once
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"

namespace Orvex::Content {

// In this order, all singletons: IRewardViewModelCollection, IRewardViewModelMapper,
// IUserRewardViewModelMapper. The definition collection is a configuration asset.
class OrvexRewardsPresentationDependencyRegistrator final : public Core::IOrvexDependencyRegistrator {
 public:
  void Register(Core::DependencyContainer& registrator) override;
};

// Attaches nothing.
class OrvexRewardsPresentationScriptableActionHandlerRegistrator final
    : public Actions::IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer&) override {}
};

}  // namespace Orvex::Content
