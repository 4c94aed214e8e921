/*
 * Checks the order in which RunStartupAsync works through its four lists, and that an error in the
 * start ends up in the returned task. Two initializers stay pending until the test completes them,
 * so the log can be read at each stop along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/testing/EngineHarness.h"
#include "framework/actions/StartupSequence.h"
#include "framework/core/config/ConfigAssetRegistry.h"

using namespace Orvex;
using Engine::Task;

namespace Orvex::Actions::StartupFixtures {

using Log = std::vector<std::string>;

class SlowInitializer : public Core::IOrvexInitializer {
 public:
  SlowInitializer(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
  Engine::TaskCompletionSource<void> done;
  // Logs the start at the call and returns a task that stays pending until the test completes
  // done.
  Task<void> InitializeAsync() override {
    log_->push_back(name_ + " started");
    return done.Task();
  }

 private:
  std::string name_;
  Log* log_;
};

class Registrator : public Core::IOrvexDependencyRegistrator, public IOrvexScriptableActionHandlerRegistrator {
 public:
  Registrator(std::string name, Log* log) : name_(std::move(name)), log_(log) {}
  void Register(Core::DependencyContainer&) override { log_->push_back(name_ + " registers"); }
  void RegisterHandlers(Core::DependencyContainer&) override { log_->push_back(name_ + " wires"); }

 private:
  std::string name_;
  Log* log_;
};

class ISettings {
 public:
  virtual ~ISettings() = default;
};

class SettingsAsset : public Core::BaseConfigAsset, public ISettings, public Core::IInitializable {
 public:
  using Interfaces = Core::Deps<ISettings>;
  // Initialize writes through this pointer, so it has to be set before the start gets that far.
  Log* log = nullptr;
  void Initialize() override { log->push_back("asset initialised"); }
};

}  // namespace Orvex::Actions::StartupFixtures

using namespace Orvex::Actions::StartupFixtures;

TEST(StartupSequence, InitializerHoldsBackEveryRegistratorAndTheListsRunInOrder) {
  Engine::Testing::EngineHarness engine;
  Core::DependencyContainer container;
  Core::ConfigAssetRegistry::RegisterType<SettingsAsset>();
  Log log;
  auto asset = std::make_shared<SettingsAsset>();
  asset->log = &log;
  auto first = std::make_shared<SlowInitializer>("init1", &log);
  auto second = std::make_shared<SlowInitializer>("init2", &log);
  auto a = std::make_shared<Registrator>("a", &log);
  auto b = std::make_shared<Registrator>("b", &log);
  // Assets, initializers, registrators and handler registrators, in that order. The last list is
  // reversed, b before a, so the log shows that each list's own order counts.
  Actions::StartupLists lists{{asset}, {first, second}, {a, b}, {b, a}};

  auto start = Actions::RunStartupAsync(lists, &container);
  EXPECT_EQ(log, (Log{"init1 started"}));
  EXPECT_NE(container.Resolve<ISettings>(), nullptr);  // assets come first
  // Interfaces names only ISettings, so IInitializable is not a registered type here, although the
  // asset implements it and is initialised at the end.
  EXPECT_FALSE(container.IsRegistered(Engine::TypeOf<Core::IInitializable>()));
  first->done.TrySetResult();
  EXPECT_EQ(log.back(), "init2 started");
  second->done.TrySetResult();
  EXPECT_TRUE(start.IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"init1 started", "init2 started", "a registers", "b registers", "b wires", "a wires",
                      "asset initialised"}));
}

TEST(StartupSequence, DuplicateRegistrationStopsTheStart) {
  Engine::Testing::EngineHarness engine;
  Core::DependencyContainer container;
  Core::ConfigAssetRegistry::RegisterType<SettingsAsset>();
  auto asset = std::make_shared<SettingsAsset>();
  // Listing the same asset twice registers ISettings twice. RunStartupAsync itself returns
  // normally, and the error is thrown when Result is read.
  Actions::StartupLists lists{{asset, asset}, {}, {}, {}};
  auto start = Actions::RunStartupAsync(lists, &container);
  EXPECT_THROW(start.Result(), Engine::ArgumentException);
}
