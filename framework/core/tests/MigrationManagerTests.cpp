/*
 * Simulates application starts and checks when MigrationManager calls its listener and when it
 * stores the new build. A check compares the stored build with the installed one. If they differ,
 * the listener gets both, and the new build is written once its task has succeeded. A failed or
 * canceled migration keeps the old value, so the next start tries again. The fixture restarts the
 * engine over one folder, which carries the stored build from start to start.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/config/MigrationManager.h"
#include "framework/core/container/Singleton.h"

using namespace Orvex::Core;
using Engine::Task;
using Engine::TaskStatus;

namespace {

// Must equal the key under which MigrationManager stores the build, since the tests seed and read
// the store directly.
constexpr const char* kKey = "cached_application_build_version";

// FailTask returns a faulted task, while Throw leaves the call before any task exists. The manager
// must turn both into a faulted check.
enum class Outcome { Succeed, FailTask, Throw, Cancel, Pending };

class RecordingListener : public IMigrationResultListener {
 public:
  explicit RecordingListener(Outcome outcome = Outcome::Succeed) : outcome(outcome) {}

  Task<void> OnDidMigrate(std::string fromVersion, std::string toVersion) override {
    // Recorded before the outcome is chosen, so calls that fail are counted too.
    calls.emplace_back(fromVersion, toVersion);
    // What the store holds while the listener runs: the new build must not be written yet.
    storedDuringCall = Engine::PlayerPrefs::TryGetString(kKey);
    switch (outcome) {
      case Outcome::Succeed: return Engine::CompletedTask();
      case Outcome::FailTask: return Task<void>::FromException(std::runtime_error("cache cleaning failed"));
      case Outcome::Throw: throw Engine::InvalidOperationException("catalogue busy");
      case Outcome::Cancel: return Task<void>::FromCanceled();
      // Stays incomplete until the test completes or fails the source.
      case Outcome::Pending: return pending.Task();
    }
    return Engine::CompletedTask();
  }

  Outcome outcome;
  std::vector<std::pair<std::string, std::string>> calls;
  // Empty when the key is missing, which is not the same as a stored empty text.
  std::optional<std::string> storedDuringCall;
  Engine::TaskCompletionSource<void> pending;
};

// Each start of the application is a fresh engine over the same persistent folder, so the stored
// build lives in a real preferences file across starts.
class MigrationManagerTest : public ::testing::Test {
 protected:
  MigrationManagerTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vnt-migration-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
    // Each test gets a unique folder this way.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder = pattern;
  }
  ~MigrationManagerTest() override {
    // The engine must go first, because it works on files in the folder deleted next.
    engine.reset();
    std::filesystem::remove_all(folder);
  }

  // Starts the application with `build` installed; the engine stays up until the next start.
  void StartBuild(const std::string& build) {
    // Ends the old engine before the new one is built. Assigning alone would construct the second
    // engine while the first still had the same folder open.
    engine.reset();
    Engine::RuntimeOptions options;
    options.persistentDataPath = folder;
    options.buildGUID = build;
    engine = std::make_unique<Engine::Testing::EngineHarness>(options);
  }

  // One start: Setup with `listener`, then CheckForUpdate, as the splash screen does.
  Task<void> Migrate(const std::string& build, std::shared_ptr<IMigrationResultListener> listener) {
    StartBuild(build);
    // The manager ends when this function returns, so the helper suits listeners that finish
    // within the call. Tests with a pending listener keep a manager of their own.
    MigrationManager manager;
    // A null listener skips Setup, which stands for an application that registered none.
    if (listener) manager.Setup(std::move(listener));
    return manager.CheckForUpdate();
  }

  static std::optional<std::string> Stored() { return Engine::PlayerPrefs::TryGetString(kKey); }

  std::string folder;
  std::unique_ptr<Engine::Testing::EngineHarness> engine;
};

using Calls = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST_F(MigrationManagerTest, ListenerRunsOnlyWhenTheBuildChangedAndTheBuildIsStoredAfterIt) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;  // before the start; nullopt: fresh install
    std::string build;
    Calls expectedCalls;
  };
  const Case cases[] = {
      {"fresh install", std::nullopt, "b-100", {{"", "b-100"}}},
      {"same build", "b-100", "b-100", {}},
      {"new build over old", "b-100", "b-101", {{"b-100", "b-101"}}},
      {"comparison is case-sensitive", "B-100", "b-100", {{"B-100", "b-100"}}},
      {"stored empty text equals an empty build", "", "", {}},
      {"empty stored text is a build like any other", "", "b-100", {{"", "b-100"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This start exists only to seed the preferences. No manager runs in it, so "setup" is never
    // stored as a build.
    StartBuild("setup");
    // The cases share one folder, so the build left by the previous case has to be removed.
    Engine::PlayerPrefs::DeleteAll();
    if (c.stored) Engine::PlayerPrefs::SetString(kKey, *c.stored);

    auto listener = std::make_shared<RecordingListener>();
    auto task = Migrate(c.build, listener);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(listener->calls, c.expectedCalls);
    // With no call expected, the store keeps what it had; otherwise it holds the installed build.
    // For "b-100" then "b-101" that is "b-101".
    EXPECT_EQ(Stored(), c.expectedCalls.empty() ? c.stored : std::optional<std::string>(c.build));
    if (!c.expectedCalls.empty()) {
      EXPECT_EQ(listener->storedDuringCall, c.stored) << "written before the listener ran";
    }
  }
}

TEST_F(MigrationManagerTest, TwoStartsOfTheSameBuildMigrateOnceThenANewBuildMigratesFromIt) {
  auto listener = std::make_shared<RecordingListener>();
  EXPECT_TRUE(Migrate("b-7", listener).IsCompletedSuccessfully());
  EXPECT_TRUE(Migrate("b-7", listener).IsCompletedSuccessfully());
  // Two starts but one call: the first stored "b-7", so the second found nothing changed.
  EXPECT_EQ(listener->calls, (Calls{{"", "b-7"}}));

  EXPECT_TRUE(Migrate("b-8", listener).IsCompletedSuccessfully());
  EXPECT_TRUE(Migrate("b-8", listener).IsCompletedSuccessfully());
  EXPECT_EQ(listener->calls, (Calls{{"", "b-7"}, {"b-7", "b-8"}}));
  EXPECT_EQ(Stored(), "b-8");
}

TEST_F(MigrationManagerTest, AFailingListenerFailsTheCheckAndLeavesTheStoredBuildSoTheNextStartRetries) {
  struct Case {
    Outcome outcome;
    TaskStatus expectedStatus;
    const char* expectedMessage;
  };
  const Case cases[] = {
      {Outcome::FailTask, TaskStatus::Faulted, "cache cleaning failed"},
      {Outcome::Throw, TaskStatus::Faulted, "catalogue busy"},
      {Outcome::Cancel, TaskStatus::Canceled, "The operation was canceled."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // Runs each failure both on a fresh install and over an older build, because a missing key
    // must stay missing and "b-1" must stay "b-1".
    for (const std::optional<std::string>& before : {std::optional<std::string>(), std::optional<std::string>("b-1")}) {
      StartBuild("setup");
      Engine::PlayerPrefs::DeleteAll();
      if (before) Engine::PlayerPrefs::SetString(kKey, *before);

      auto failing = std::make_shared<RecordingListener>(c.outcome);
      auto task = Migrate("b-2", failing);
      ASSERT_EQ(task.Status(), c.expectedStatus);
      try {
        // Result rethrows the task's failure, so the line after it is reached only if the check
        // wrongly succeeded.
        task.Result();
        ADD_FAILURE() << "no failure";
      } catch (const std::exception& e) {
        EXPECT_EQ(std::string(e.what()), c.expectedMessage);
      }
      EXPECT_EQ(Stored(), before);

      // The next start compares with the old build again and calls the listener again.
      auto next = std::make_shared<RecordingListener>();
      EXPECT_TRUE(Migrate("b-2", next).IsCompletedSuccessfully());
      // A missing key reaches the listener as the empty text, hence value_or.
      EXPECT_EQ(next->calls, (Calls{{before.value_or(""), "b-2"}}));
      EXPECT_EQ(Stored(), "b-2");
    }
  }
}

TEST_F(MigrationManagerTest, TheBuildIsWrittenOnlyWhenTheListenersTaskCompletes) {
  StartBuild("b-1");
  auto listener = std::make_shared<RecordingListener>(Outcome::Pending);
  MigrationManager manager;
  manager.Setup(listener);
  auto task = manager.CheckForUpdate();
  // Frames passing must not complete the check while the listener's task is still open.
  engine->RunFrames(3);
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(Stored(), std::nullopt);

  // No frame runs between this and the checks below, so the rest of CheckForUpdate, the write
  // included, has to finish inside this call.
  listener->pending.TrySetResult();
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(Stored(), "b-1");
  EXPECT_EQ(listener->calls, (Calls{{"", "b-1"}}));
}

TEST_F(MigrationManagerTest, LateFailureOfAPendingListenerWritesNothing) {
  StartBuild("b-1");
  auto listener = std::make_shared<RecordingListener>(Outcome::Pending);
  MigrationManager manager;
  manager.Setup(listener);
  auto task = manager.CheckForUpdate();
  // The failure arrives after CheckForUpdate has returned its task, so it takes the path through
  // the awaited task and must still prevent the write.
  listener->pending.TrySetException(std::runtime_error("bundle cache locked"));
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_EQ(Stored(), std::nullopt);
}

TEST_F(MigrationManagerTest, SetupReplacesTheListenerAndNoListenerOnlyMattersWhenTheBuildChanged) {
  StartBuild("b-1");
  MigrationManager manager;
  auto first = std::make_shared<RecordingListener>();
  auto second = std::make_shared<RecordingListener>();
  manager.Setup(first);
  // The second Setup replaces the first listener instead of adding to it, so one change of build
  // gives one call.
  manager.Setup(second);
  EXPECT_TRUE(manager.CheckForUpdate().IsCompletedSuccessfully());
  EXPECT_TRUE(first->calls.empty());
  EXPECT_EQ(second->calls, (Calls{{"", "b-1"}}));

  // Unchanged build: nothing to do, no listener needed.
  EXPECT_TRUE(Migrate("b-1", nullptr).IsCompletedSuccessfully());

  // Changed build without a listener: an error, and the stored build stays.
  auto task = Migrate("b-2", nullptr);
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), Engine::InvalidOperationException);
  EXPECT_EQ(Stored(), "b-1");
}

TEST_F(MigrationManagerTest, TheStoredBuildIsReadOnlyAsText) {
  // A key holding another type reads as the empty text, as a missing key does.
  StartBuild("b-1");
  // The installed build is "b-1", but the key holds a number. The listener therefore gets an empty
  // old version, and the migration then replaces the number with the text "b-1".
  Engine::PlayerPrefs::SetInt(kKey, 5);
  auto listener = std::make_shared<RecordingListener>();
  MigrationManager manager;
  manager.Setup(listener);
  EXPECT_TRUE(manager.CheckForUpdate().IsCompletedSuccessfully());
  EXPECT_EQ(listener->calls, (Calls{{"", "b-1"}}));
  EXPECT_EQ(Stored(), "b-1");
}

TEST(MigrationManagerSingleton, IsOneLazyInstanceBehindTheInterface) {
  std::shared_ptr<IMigrationManager> manager = Singleton<MigrationManager>::Instance();
  // Compares addresses: a second Instance call must return the object already held through the
  // interface pointer.
  EXPECT_EQ(manager, Singleton<MigrationManager>::Instance());
}
