// The badge task collection: the types run one after another, each injected first; the first
// failure ends the pass with a warning and the failure in the log, and the pass still completes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/notifications/TaskNotificationCollection.h"
#include "framework/ui/notifications/TaskNotificationCachedDataSource.h"
#include "framework/ui/notifications/TaskNotificationDataSource.h"

namespace Orvex::UI {
namespace {

// Points at the running fixture's list so that each ScriptedTask can record its run there. It is
// null outside a fixture's life, and ScheduleAsync does not check for that.
std::vector<std::string>* gScheduled = nullptr;

class ScriptedTask : public TaskNotificationDefinition {
 public:
  enum class Kind { Succeeds, FailsAtOnce, FailsLater, Held };
  Kind kind = Kind::Succeeds;
  Engine::TaskCompletionSource<void> held;
  // Reads the bus that injection fills in, so it stays false for a task the pass never reached.
  bool injected() const { return _messageBus != nullptr; }
  Engine::Task<void> ScheduleAsync() override {
    // Recorded before the outcome is chosen, so a task that fails counts as run too.
    gScheduled->push_back(Name());
    switch (kind) {
      case Kind::FailsAtOnce:
        // Thrown before any task object exists, while FailsLater returns a task that already
        // carries its exception. The pass has to catch both the call and the wait.
        throw Engine::InvalidOperationException("no data");
      case Kind::FailsLater:
        return Engine::Task<void>::FromException(Engine::InvalidOperationException("lost"));
      case Kind::Held:
        return held.Task();
      default:
        return Engine::CompletedTask();
    }
  }
};

// Uses one text for the object name, which ScheduleAsync records, and for the identifier, which
// GetByType looks up.
std::shared_ptr<ScriptedTask> Task(const std::string& name, ScriptedTask::Kind kind) {
  auto task = std::make_shared<ScriptedTask>();
  task->SetName(name);
  task->identifier = std::make_shared<UITaskNotificationIdentifier>(name);
  task->kind = kind;
  return task;
}

class TaskNotificationCollectionTest : public ::testing::Test {
 protected:
  TaskNotificationCollectionTest() {
    auto& container = Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so registrations left by other tests are
    // cleared before the ones that the definitions are injected from are added.
    container.ClearAll();
    container.RegisterSingleton<Presentation::IContentRestrictionHandler>(std::make_shared<Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<ITaskNotificationDataSource>(std::make_shared<TaskNotificationCachedDataSource>(
        std::make_shared<TaskNotificationDataSource>(), std::make_shared<Core::InMemoryCache>()));
    container.RegisterSingleton<Core::IMessageBus>(Core::MessageBus::Default());
    gScheduled = &scheduled;
  }
  ~TaskNotificationCollectionTest() override {
    // Reset while the list still exists, since members are destroyed after this body.
    gScheduled = nullptr;
    Core::DependencyContainer::Instance().ClearAll();
  }
  Engine::Testing::EngineHarness engine;
  std::vector<std::string> scheduled;
};

TEST_F(TaskNotificationCollectionTest, TypesRunInTurnAndTheFirstFailureEndsThePass) {
  struct Case {
    const char* name;
    ScriptedTask::Kind failing;
  } cases[] = {{"fails at once", ScriptedTask::Kind::FailsAtOnce}, {"fails later", ScriptedTask::Kind::FailsLater}};
  for (const auto& c : cases) {
    scheduled.clear();
    TaskNotificationCollection collection;
    auto a = Task("A", ScriptedTask::Kind::Held);
    auto b = Task("B", c.failing);
    auto after = Task("C", ScriptedTask::Kind::Succeeds);
    // The null entry sits between two real ones: the pass must step over it to reach B, and the
    // lookups at the end work on the same list.
    collection.definitions = {a, nullptr, b, after};
    Engine::ConsoleCapture capture;
    auto all = collection.ScheduleAllAsync();
    EXPECT_EQ(scheduled, (std::vector<std::string>{"A"})) << c.name << ": B waits for A";
    EXPECT_TRUE(a->injected()) << c.name << ": injected before it runs";
    // A held the pass open until now. Completing it lets B run and fail, so C is neither injected
    // nor scheduled.
    a->held.TrySetResult();
    ASSERT_TRUE(engine.RunUntil([&] { return all.IsCompleted(); })) << c.name;
    EXPECT_TRUE(all.IsCompletedSuccessfully()) << c.name;
    EXPECT_EQ(scheduled, (std::vector<std::string>{"A", "B"})) << c.name << ": C is left for this pass";
    EXPECT_FALSE(after->injected()) << c.name;
    const auto warnings = capture.Texts(Engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u) << c.name;
    EXPECT_NE(warnings[0].find("Failed scheduling, skipping"), std::string::npos) << warnings[0];
    // At least two entries are needed for the indexing below; the last two must be the warning and
    // then the exception.
    const auto entries = capture.Entries();
    ASSERT_GE(entries.size(), 2u) << c.name;
    EXPECT_EQ(entries[entries.size() - 2].type, Engine::LogType::Warning) << c.name << ": the failure follows the warning";
    ASSERT_EQ(entries.back().type, Engine::LogType::Exception) << c.name;
    try {
      // Rethrown to check that the original type and text were logged; an exception of another
      // type would leave the test body and fail it.
      std::rethrow_exception(entries.back().exception);
    } catch (const Engine::InvalidOperationException& error) {
      EXPECT_STREQ(error.what(), c.failing == ScriptedTask::Kind::FailsAtOnce ? "no data" : "lost") << c.name;
    }
    EXPECT_EQ(collection.GetByType(UITaskNotificationIdentifier("B")), b);
    EXPECT_EQ(collection.GetByType(UITaskNotificationIdentifier("D")), nullptr);
  }
}

}  // namespace
}  // namespace Orvex::UI
