/*
 * Runs the application's part lists in a fixed order and keeps the name of the part at work, so
 * that a failure can be traced to it. A new call to Start runs every list from the beginning,
 * including parts that succeeded before.
 */
#include "startup/OrvexApplication.h"

#include "engine/base/TypeName.h"
#include "framework/core/container/DependencyContainer.h"

namespace VNT::Startup {

namespace {
// Names the element's dynamic type, since T is just the interface the list holds.
template <class T>
std::string PartName(const char* kind, const T& element) {
  return std::string(kind) + " " + Engine::TypeOfDynamic(element)->ShortName();
}
}  // namespace

Engine::Task<void> OrvexApplicationBase::Start() {
  // Copies: the frame owns what it reads after a wait.
  auto initializers = _moduleInitializers;
  auto registrators = _moduleDependencyRegistrators;
  auto handlerRegistrators = _moduleScriptableActionRegistrators;
  auto modules = _gameModules;
  _failedPart.clear();
  // Runs while the failed part is still empty, so an unmet need is reported by the exception
  // alone.
  modules->CheckNeeds();
  for (const auto& initializer : initializers) {
    _failedPart = PartName("initializer", *initializer);
    co_await initializer->InitializeAsync();
  }
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.RegisterSingleton<GameModules>(modules);
  for (const auto& registrator : registrators) {
    _failedPart = PartName("dependency registrator", *registrator);
    registrator->Register(container);
  }
  for (const auto& registrator : handlerRegistrators) {
    _failedPart = PartName("handler registrator", *registrator);
    registrator->RegisterHandlers(container);
  }
  _failedPart.clear();
}

}  // namespace VNT::Startup
