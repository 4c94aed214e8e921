#pragma once
// What the game-level registrators' source files share: the composed modules and the container's
// lookup. Each part of the registrators lives in a unit of its own, so that no single unit has to
// instantiate every group, handler and listener at once.
#include <memory>
#include <vector>

#include "framework/core/container/DependencyContainer.h"
#include "startup/modules/GameModule.h"

namespace VNT::Startup {
struct PreloadContributions;
}

namespace VNT::Shell::internal {

template <class T>
std::shared_ptr<T> Get() {
  return Orvex::Core::DependencyContainer::Instance().Resolve<T>();
}

// The composed game modules; none when the container holds no list (a registrator run on its own).
std::vector<std::shared_ptr<Startup::GameModule>> Modules();

// The framework's and start-up's entries of the shared content and user preload groups, at their
// slots (in units of their own: the map handlers and the actions' headers are heavy to compile).
void ContributeOwnContentMembers(Startup::PreloadContributions& preloads);
void ContributeOwnContentHandlers(Startup::PreloadContributions& preloads);
void ContributeOwnContentHandlersRest(Startup::PreloadContributions& preloads);
void ContributeOwnUserMembers(Startup::PreloadContributions& preloads);
void ContributeOwnUserHandlers(Startup::PreloadContributions& preloads);

}  // namespace VNT::Shell::internal
