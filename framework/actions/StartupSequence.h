#pragma once
// The application's start, in the fixed order of StartupContracts.h: configuration assets
// registered, initializers awaited one by one, dependency registrators, handler registrators,
// then IInitializable assets initialised. A failure stops the start there and fails the Task.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/IInitializable.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include "framework/core/config/IOrvexInitializer.h"

namespace Orvex::Actions {

struct StartupLists {
  std::vector<std::shared_ptr<Core::BaseConfigAsset>> assets;
  std::vector<std::shared_ptr<Core::IOrvexInitializer>> initializers;
  std::vector<std::shared_ptr<Core::IOrvexDependencyRegistrator>> registrators;
  std::vector<std::shared_ptr<IOrvexScriptableActionHandlerRegistrator>> handlerRegistrators;
};

Engine::Task<void> RunStartupAsync(StartupLists lists, Core::DependencyContainer* container);

}  // namespace Orvex::Actions
