/*
 * Supplies the composed module list and runs the handler registrator's four parts in a fixed
 * order: action handlers, preload groups, listeners, tables.
 */
#include "shell/bootstrap/VNTRegistrators.h"

#include "shell/bootstrap/VNTRegistratorsParts.h"
#include "startup/modules/GameModules.h"

namespace VNT::Shell {

namespace internal {

std::vector<std::shared_ptr<Startup::GameModule>> Modules() {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // Tested first because resolving an unregistered type raises an error instead of giving an empty
  // list.
  if (!container.IsRegistered(Engine::TypeOf<Startup::GameModules>())) return {};
  return container.Resolve<Startup::GameModules>()->All();
}

}  // namespace internal

void VNTScriptableActionHandlerRegistrator::RegisterHandlers(Orvex::Core::DependencyContainer&) {
  internal::RegisterActionHandlers(this);
  internal::RegisterPreloadGroups(this);
  internal::RegisterListeners(this);
  internal::RegisterTables();
}

}  // namespace VNT::Shell
