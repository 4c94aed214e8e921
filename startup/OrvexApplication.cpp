#include "startup/OrvexApplication.h"

#include "framework/core/container/DependencyContainer.h"

namespace VNT::Startup {

Engine::Task<void> OrvexApplicationBase::Start() {
  // Copies: the frame owns what it reads after a wait.
  auto initializers = _moduleInitializers;
  auto registrators = _moduleDependencyRegistrators;
  auto handlerRegistrators = _moduleScriptableActionRegistrators;
  auto modules = _gameModules;
  modules->CheckNeeds();
  for (const auto& initializer : initializers) co_await initializer->InitializeAsync();
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<GameModules>(modules);
  for (const auto& registrator : registrators) registrator->Register(container);
  for (const auto& registrator : handlerRegistrators) registrator->RegisterHandlers(container);
}

}  // namespace VNT::Startup
