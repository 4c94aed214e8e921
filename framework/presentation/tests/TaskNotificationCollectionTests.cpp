// The badge task collection: every listed type is scheduled, one that fails is logged and skipped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/presentation/notifications/TaskNotificationCollection.h"

namespace Orvex::UI {
namespace {

std::vector<std::string>* gScheduled = nullptr;

class ScriptedTask : public TaskNotificationDefinition {
 public:
  enum class Kind { Succeeds, FailsAtOnce, FailsLater, Held };
  Kind kind = Kind::Succeeds;
  Engine::TaskCompletionSource<void> held;
  Engine::Task<void> ScheduleAsync() override {
    gScheduled->push_back(Name());
    switch (kind) {
      case Kind::FailsAtOnce:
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

std::shared_ptr<ScriptedTask> Task(const std::string& name, ScriptedTask::Kind kind) {
  auto task = std::make_shared<ScriptedTask>();
  task->SetName(name);
  task->kind = kind;
  return task;
}

TEST(TaskNotificationCollectionTest, SchedulesEveryTypeAndLogsAndSkipsTheFailingOnes) {
  Engine::Testing::EngineHarness engine;
  std::vector<std::string> scheduled;
  gScheduled = &scheduled;
  TaskNotificationCollection collection;
  auto held = Task("Training", ScriptedTask::Kind::Held);
  collection.definitions = {Task("Missions", ScriptedTask::Kind::FailsAtOnce), nullptr, held,
                            Task("Market", ScriptedTask::Kind::FailsLater), Task("Friends", ScriptedTask::Kind::Succeeds)};
  Engine::ConsoleCapture capture;
  auto all = collection.ScheduleAllAsync();
  EXPECT_EQ(scheduled, (std::vector<std::string>{"Missions", "Training", "Market", "Friends"})) << "all started together";
  EXPECT_FALSE(all.IsCompleted()) << "waits for the held one";
  held->held.TrySetResult();
  ASSERT_TRUE(engine.RunUntil([&] { return all.IsCompleted(); }));
  EXPECT_TRUE(all.IsCompletedSuccessfully());
  const auto errors = capture.Texts(Engine::LogType::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Badge task 'Missions' could not be scheduled: no data"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("Badge task 'Market' could not be scheduled: lost"), std::string::npos) << errors[1];
  gScheduled = nullptr;
}

}  // namespace
}  // namespace Orvex::UI
