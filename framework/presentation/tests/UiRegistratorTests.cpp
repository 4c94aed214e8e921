/*
 * Checks what the UI registrator puts into the dependency container, in which order, and with
 * which lifetimes. One test provokes a duplicate registration at each position of a table and uses
 * the point of failure to prove the order. The other runs the registrator once and resolves the
 * results, following a notification from the store through the cache to the delete action. Both
 * work on the process-wide container, which needs a cache registered before the registrator runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/bootstrap/OrvexUIDependencyRegistrator.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorPresenter.h"
#include "framework/ui/tests/UiComponentTestSupport.h"
#include "framework/ui/time/TimeTextFormatter.h"

namespace Orvex::UI {
namespace {

using Core::DependencyContainer;

// The interfaces in the order the registrator registers them, with a way to take one beforehand.
struct Step {
  // Full name as the container prints it in its duplicate error; the test compares the message
  // text exactly.
  const char* name;
  Engine::TypeId type;
  // Registers the same interface ahead of the registrator, so that the registrator's own attempt
  // becomes the duplicate.
  std::function<void(DependencyContainer&)> preRegister;
};


// The position in this list is the assertion: moving a registration in the registrator means
// moving its entry here too.
std::vector<Step> Steps() {
  return {
      {"Orvex.UI.ITimeTextFormatter", Engine::TypeOf<ITimeTextFormatter>(),
       [](DependencyContainer& c) { c.RegisterSingleton<ITimeTextFormatter>(std::make_shared<TimeTextFormatter>()); }},
      {"Orvex.Presentation.IRouter", Engine::TypeOf<Presentation::IRouter>(),
       [](DependencyContainer& c) { c.Register<Presentation::IRouter, Presentation::Router>(Core::DependencyScope::FromSceneHierarchy); }},
      {"Orvex.Presentation.IContentRestrictionHandler", Engine::TypeOf<Presentation::IContentRestrictionHandler>(),
       [](DependencyContainer& c) {
         c.RegisterSingleton<Presentation::IContentRestrictionHandler>(std::make_shared<Presentation::ContentRestrictionHandler>());
       }},
      {"Orvex.UI.ITaskNotificationGetAllAction", Engine::TypeOf<ITaskNotificationGetAllAction>(),
       [](DependencyContainer& c) { c.Register<ITaskNotificationGetAllAction, TaskNotificationGetAllAction>(); }},
      {"Orvex.UI.ITaskNotificationDeleteAction", Engine::TypeOf<ITaskNotificationDeleteAction>(),
       [](DependencyContainer& c) { c.Register<ITaskNotificationDeleteAction, TaskNotificationDeleteAction>(); }},
      {"Orvex.UI.ITaskNotificationIndicatorPresenter", Engine::TypeOf<ITaskNotificationIndicatorPresenter>(),
       [](DependencyContainer& c) { c.Register<ITaskNotificationIndicatorPresenter, TaskNotificationIndicatorPresenter>(); }},
      {"Orvex.UI.ITaskNotificationDataSource", Engine::TypeOf<ITaskNotificationDataSource>(),
       [](DependencyContainer& c) {
         c.RegisterSingleton<ITaskNotificationDataSource>(std::make_shared<TaskNotificationDataSource>());
       }},
  };
}

class UiRegistratorTest : public Testing::UiComponentFixture {
 protected:
  UiRegistratorTest() {
    DependencyContainer::Instance().RegisterSingleton<Core::ICache>(std::make_shared<Core::InMemoryCache>());
  }
};

TEST_F(UiRegistratorTest, RegistrationsAreMadeInTheirOrder) {
  // Taking step i beforehand makes the registrator fail exactly there: the steps before it are
  // registered, the steps after it are not.
  const auto steps = Steps();
  for (std::size_t failing = 0; failing < steps.size(); ++failing) {
    SCOPED_TRACE(steps[failing].name);
    auto& container = DependencyContainer::Instance();
    // Drops what the previous round registered, including the message bus and the cache, which is
    // why both are put back before the next attempt.
    container.ClearAll();
    container.RegisterSingleton<Core::IMessageBus>(Core::MessageBus::Default());
    container.RegisterSingleton<Core::ICache>(std::make_shared<Core::InMemoryCache>());
    steps[failing].preRegister(container);
    try {
      OrvexUIDependencyRegistrator().Register(container);
      // Reached when nothing was thrown; FAIL also returns from the test, so the remaining rounds
      // are skipped.
      FAIL() << "expected the second registration to fail";
    } catch (const Engine::ArgumentException& e) {
      EXPECT_EQ(e.Message(), std::string("Dependency ") + steps[failing].name + " already registered.");
    }
    // With failing = 2, entries 0 and 1 come from the registrator and entry 2 from preRegister,
    // while 3 to 6 must be absent. The failed call therefore does not roll back its earlier
    // registrations.
    for (std::size_t i = 0; i < steps.size(); ++i)
      EXPECT_EQ(container.IsRegistered(steps[i].type), i <= failing) << steps[i].name;
  }
}

TEST_F(UiRegistratorTest, ScopesAndInstancesAreThoseOfTheRegistrator) {
  auto& container = DependencyContainer::Instance();
  OrvexUIDependencyRegistrator().Register(container);

  // Pointer equality shows one shared instance; the indicator presenter below must differ between
  // two resolves instead.
  EXPECT_EQ(container.Resolve<ITimeTextFormatter>(), container.Resolve<ITimeTextFormatter>());
  EXPECT_NE(container.Resolve<ITaskNotificationIndicatorPresenter>(), container.Resolve<ITaskNotificationIndicatorPresenter>())
      << "every badge gets its own presenter";
  EXPECT_EQ(container.Resolve<ITaskNotificationGetAllAction>(), container.Resolve<ITaskNotificationGetAllAction>());
  EXPECT_EQ(container.Resolve<ITaskNotificationDeleteAction>(), container.Resolve<ITaskNotificationDeleteAction>());
  EXPECT_NE(std::dynamic_pointer_cast<Presentation::ContentRestrictionHandler>(
                container.Resolve<Presentation::IContentRestrictionHandler>()),
            nullptr);

  // The store reads through the container's cache.
  auto store = container.Resolve<ITaskNotificationDataSource>();
  // An assertion that stops the test, because the cache lookup below has meaning just for the
  // caching store.
  ASSERT_NE(std::dynamic_pointer_cast<TaskNotificationCachedDataSource>(store), nullptr);
  store->Add({.identifier = "market"});
  EXPECT_NE(container.Resolve<Core::ICache>()->Get<TaskNotificationList>("TaskNotification"), nullptr);
  // The entry was added through the store and is removed through the action, so a matching result
  // shows that both work on the same data.
  auto removed = container.Resolve<ITaskNotificationDeleteAction>()->ProcessAsync({"market", 0});
  // The result is read right after this, without running a frame, so the task has to be complete
  // when ProcessAsync returns.
  ASSERT_TRUE(removed.IsCompletedSuccessfully());
  EXPECT_EQ(removed.Result(), (TaskNotification{"market", 0}));

  // The router is the component found in the scene.
  auto router = Engine::GameObject::Create("Router")->AddComponent<Presentation::Router>();
  EXPECT_EQ(container.Resolve<Presentation::IRouter>().get(), static_cast<Presentation::IRouter*>(router.get()));
}

}  // namespace
}  // namespace Orvex::UI
