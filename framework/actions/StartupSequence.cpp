/*
 * Runs the whole start as one coroutine that takes its lists by value, so they live through the
 * awaits, while the container is only borrowed and must outlive the Task.
 */
#include "framework/actions/StartupSequence.h"

#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Actions {

Engine::Task<void> RunStartupAsync(StartupLists lists, Core::DependencyContainer* container) {
  for (const auto& asset : lists.assets) Core::ConfigAssetRegistry::RegisterUnderInterfaces(*container, asset);
  for (const auto& initializer : lists.initializers) co_await initializer->InitializeAsync();
  for (const auto& registrator : lists.registrators) registrator->Register(*container);
  for (const auto& registrator : lists.handlerRegistrators) registrator->RegisterHandlers(*container);
  // An asset that is not IInitializable gives a null cast and is passed over.
  for (const auto& asset : lists.assets)
    if (auto initializable = std::dynamic_pointer_cast<Core::IInitializable>(asset)) initializable->Initialize();
}

}  // namespace Orvex::Actions
