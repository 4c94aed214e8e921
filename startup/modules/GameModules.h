#pragma once
// The composed game modules, in composition order. The application checks, before any registrator
// runs, that every module's needs are composed, and puts the list into the container, where the
// game-level registrators find it.
#include <memory>
#include <string>
#include <vector>

#include "startup/modules/GameModule.h"

namespace VNT::Startup {

class GameModules {
 public:
  void Add(std::shared_ptr<GameModule> module);
  template <class T>
  GameModules& Add() {
    Add(std::make_shared<T>());
    return *this;
  }
  const std::vector<std::shared_ptr<GameModule>>& All() const { return _modules; }

  // Empty when every need is composed; else the first missing one, as
  // "Module \"Training\" needs module \"Playbook\", which is not composed."
  std::string MissingNeed() const;
  // Throws an InvalidOperationException with MissingNeed's text when one is missing.
  void CheckNeeds() const;

 private:
  std::vector<std::shared_ptr<GameModule>> _modules;
};

}  // namespace VNT::Startup
