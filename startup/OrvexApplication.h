#pragma once
// The application object: three ordered lists (module initializers, dependency registrators,
// action-handler registrators) filled by the subclass's constructor and run once by Start:
// initializers awaited one at a time, then every registrator with the global container, then
// every handler registrator. A failure ends the start there and fails the task; what ran stays.
// The composed game modules come fourth: Start first checks their needs (a missing one fails the
// task before anything ran) and puts the list into the container for the game-level registrators.
//
//   class Game : public OrvexApplication<Game> {
//    public:
//     Game() { WithDependencyRegistrator<CoreRegistrator>().WithScriptableActionBuilder<CoreHandlers>(); }
//   };
//   co_await Game::Instance()->Start();
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/core/config/IOrvexDependencyRegistrator.h"
#include "framework/core/config/IOrvexInitializer.h"
#include "framework/core/container/Singleton.h"
#include "startup/modules/GameModules.h"

namespace VNT::Startup {

// The untyped core: the lists and the run.
class OrvexApplicationBase {
 public:
  virtual ~OrvexApplicationBase() = default;
  Engine::Task<void> Start();

  const std::vector<std::shared_ptr<Orvex::Core::IOrvexInitializer>>& moduleInitializers() const { return _moduleInitializers; }
  const std::vector<std::shared_ptr<Orvex::Core::IOrvexDependencyRegistrator>>& moduleDependencyRegistrators() const {
    return _moduleDependencyRegistrators;
  }
  const std::vector<std::shared_ptr<Orvex::Actions::IOrvexScriptableActionHandlerRegistrator>>&
  moduleScriptableActionRegistrators() const {
    return _moduleScriptableActionRegistrators;
  }
  const GameModules& gameModules() const { return *_gameModules; }
  // The list element whose failure ended the last Start; empty while none failed.
  const std::string& failedPart() const { return _failedPart; }

 protected:
  std::vector<std::shared_ptr<Orvex::Core::IOrvexInitializer>> _moduleInitializers;
  std::vector<std::shared_ptr<Orvex::Core::IOrvexDependencyRegistrator>> _moduleDependencyRegistrators;
  std::vector<std::shared_ptr<Orvex::Actions::IOrvexScriptableActionHandlerRegistrator>> _moduleScriptableActionRegistrators;
  std::shared_ptr<GameModules> _gameModules = std::make_shared<GameModules>();
  std::string _failedPart;
};

template <class TApplication>
class OrvexApplication : public OrvexApplicationBase, public Orvex::Core::Singleton<TApplication> {
 public:
  template <class T>
  TApplication& WithInitializer() {
    _moduleInitializers.push_back(std::make_shared<T>());
    return static_cast<TApplication&>(*this);
  }
  template <class T>
  TApplication& WithDependencyRegistrator() {
    _moduleDependencyRegistrators.push_back(std::make_shared<T>());
    return static_cast<TApplication&>(*this);
  }
  template <class T>
  TApplication& WithGameModule() {
    _gameModules->template Add<T>();
    return static_cast<TApplication&>(*this);
  }
  template <class T>
  TApplication& WithScriptableActionBuilder() {
    _moduleScriptableActionRegistrators.push_back(std::make_shared<T>());
    return static_cast<TApplication&>(*this);
  }
};

}  // namespace VNT::Startup
