/*
 * Keeps the modules in the order they are added and, before start-up relies on them, matches their
 * needs against one another by name.
 */
#include "startup/modules/GameModules.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace VNT::Startup {

void GameModules::Add(std::shared_ptr<GameModule> module) { _modules.push_back(std::move(module)); }

std::string GameModules::MissingNeed() const {
  for (const auto& module : _modules)
    for (auto need : module->Needs()) {
      // The whole list is searched, so a module may come before the one it needs.
      const bool composed =
          std::any_of(_modules.begin(), _modules.end(), [&](const auto& other) { return other->Name() == need; });
      if (!composed)
        return "Module \"" + std::string(module->Name()) + "\" needs module \"" + std::string(need) + "\", which is not composed.";
    }
  return {};
}

void GameModules::CheckNeeds() const {
  if (auto missing = MissingNeed(); !missing.empty()) throw Engine::InvalidOperationException(missing);
}

}  // namespace VNT::Startup
