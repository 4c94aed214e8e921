/*
 * Checks the builder calls that attach validators and handlers to an action, by running the action
 * afterwards and reading the log. AddHandlers and CreateActionGroup work on actions held in the
 * process-wide dependency container, which the fixture clears and fills before each test. Those
 * actions are registered as singletons, so what a builder attaches is found again on the object
 * the test resolves later. Steps log through the global g_log, and published messages show up in
 * the same log by way of a recorder subscribed to the default message bus.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableActionRegistratorExtensions.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/storage/PlayerPrefWrapper.h"

using namespace Orvex;
using namespace Orvex::Actions;
using Engine::Task;

namespace Orvex::Actions::BuilderFixtures {

using Log = std::vector<std::string>;
// A global because the container constructs actions and handlers itself, with no log to pass in.
// It points to the running fixture's log only between SetUp and TearDown; a step that runs outside
// that span would write through null.
Log* g_log = nullptr;

struct Result {
  int value = 0;
};
using ResultPtr = std::shared_ptr<Result>;

class IScoreAction : public virtual IScriptableActionInputOutput<int, ResultPtr> {};
class ScoreAction : public ScriptableActionInputOutput<int, ResultPtr>, public IScoreAction {
 protected:
  Task<ResultPtr> GenerateOutputAsync(int input) override {
    if (input < 0) co_return nullptr;
    co_return std::make_shared<Result>(Result{input});
  }
};

class IPingAction : public virtual IScriptableActionVoid {};
class PingAction : public ScriptableActionVoid, public IPingAction {
 protected:
  Task<void> GenerateOutputAsync() override {
    g_log->push_back("ping");
    co_return;
  }
};

// The follow-up action: refuses odd inputs.
class IRecordAction : public virtual IScriptableActionInputOutput<int, int> {};
// Refuses without an error: 6 % 2 is 0 and passes, 7 % 2 is 1 and does not.
class EvenOnly : public IScriptableActionValidator<int> {
 public:
  Task<bool> ValidateAsync(int input) override { co_return input % 2 == 0; }
};
class RecordAction : public ScriptableActionInputOutput<int, int>, public IRecordAction {
 public:
  Engine::TaskCompletionSource<void>* gate = nullptr;
  std::exception_ptr failure;

 protected:
  Task<int> GenerateOutputAsync(int input) override {
    g_log->push_back("record " + std::to_string(input));
    if (failure) std::rethrow_exception(failure);
    if (gate) co_await gate->Task();
    co_return input;
  }
};

class ITotalAction : public virtual IScriptableActionOutput<int> {};
class TotalAction : public ScriptableActionOutput<int>, public ITotalAction {
 public:
  explicit TotalAction(std::string name = "total") : name_(std::move(name)) {}

 protected:
  Task<int> GenerateOutputAsync() override {
    g_log->push_back(name_);
    co_return 1;
  }

 private:
  std::string name_;
};

class IPreloadGroup : public virtual IScriptableActionGroupVoid {};
class PreloadGroup : public ScriptableActionGroupVoid, public IPreloadGroup {};

class IClock {
 public:
  virtual ~IClock() = default;
};
class Clock : public IClock {};

// The type list in Dependencies matches the constructor's parameters, so the container can supply
// the clock. The field is public, which lets a test compare the clocks of two handlers.
class NamedHandler : public IScriptableActionHandler<ResultPtr> {
 public:
  using Dependencies = Core::Deps<IClock>;
  explicit NamedHandler(std::shared_ptr<IClock> clock) : clock(std::move(clock)) {}
  std::shared_ptr<IClock> clock;
  Task<void> HandleAsync(ResultPtr output) override {
    g_log->push_back("H");
    return Engine::CompletedTask();
  }
};

class NeedsMissing : public IScriptableActionHandler<ResultPtr> {
 public:
  class IMissing {
   public:
    virtual ~IMissing() = default;
  };
  using Dependencies = Core::Deps<IMissing>;
  explicit NeedsMissing(std::shared_ptr<IMissing>) {}
  Task<void> HandleAsync(ResultPtr) override { return Engine::CompletedTask(); }
};

struct ScoreMessage : Core::IMessage {
  int value = 0;
};

class Recorder : public Core::ISubscriber<ScoreMessage> {
 public:
  void OnMessage(const ScoreMessage& m) override { g_log->push_back("message " + std::to_string(m.value)); }
};

class Registrator : public IOrvexScriptableActionHandlerRegistrator {
 public:
  void RegisterHandlers(Core::DependencyContainer&) override {}
};

}  // namespace Orvex::Actions::BuilderFixtures

using namespace Orvex::Actions::BuilderFixtures;

namespace {
class BuilderTest : public ::testing::Test {
 protected:
  // The container and the default bus are shared by the whole process, so clearing comes first to
  // drop registrations an earlier test may have left.
  void SetUp() override {
    g_log = &log;
    auto& c = Core::DependencyContainer::Instance();
    c.ClearAll();
    c.RegisterSingleton<Core::IMessageBus>(Core::MessageBus::Default());
    c.Register<Core::ICache, Core::InMemoryCache>(Core::DependencyScope::Singleton);
    c.Register<Core::IPlayerPrefWrapper, Core::PlayerPrefWrapper>();
    c.Register<IScoreAction, ScoreAction>(Core::DependencyScope::Singleton);
    c.Register<IPingAction, PingAction>(Core::DependencyScope::Singleton);
    c.Register<IRecordAction, RecordAction>(Core::DependencyScope::Singleton);
    // Registered without a scope, unlike the singletons around it: two handlers each get a clock
    // of their own.
    c.Register<IClock, Clock>();
    c.Register<IPreloadGroup, PreloadGroup>(Core::DependencyScope::Singleton);
    c.RegisterSingleton<IScriptableEventListenerRegistry>(std::make_shared<ScriptableEventListenerRegistry>());
    // Subscribed before a test body adds its listeners, so the recorder's line comes ahead of
    // theirs for the same message.
    Core::MessageBus::Default()->Subscribe(recorder);
  }
  void TearDown() override {
    // The default bus outlives the fixture. A recorder left subscribed would log through g_log
    // after it is set to null.
    Core::MessageBus::Default()->Unsubscribe(recorder);
    Core::DependencyContainer::Instance().ClearAll();
    g_log = nullptr;
  }
  std::shared_ptr<ScoreAction> Score() {
    return std::dynamic_pointer_cast<ScoreAction>(Core::DependencyContainer::Instance().Resolve<IScoreAction>());
  }

  Engine::Testing::EngineHarness engine;
  Log log;
  Registrator registrator;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};
}  // namespace

TEST_F(BuilderTest, CacheUpdateHandlersRunFirstTheOneAddedLastFirst) {
  // Attached in the order message, C1, H, C2. Each cache handler goes to the front of the list and
  // the others to the end, hence C2, C1, message 7, H.
  AddHandlers<IScoreAction, ScoreAction, int, ResultPtr>(&registrator)
      .AddPublishMessageHandler<ScoreMessage>([](ScoreMessage& m, const ResultPtr& r) { m.value = r->value; })
      .AddCacheUpdateHandler([](Core::ICache&, const ResultPtr&) { g_log->push_back("C1"); })
      .AddHandler<NamedHandler>()
      .AddCacheUpdateHandler([](Core::ICache& cache, const ResultPtr& r) {
        g_log->push_back("C2");
        cache.AddOrUpdate("Score/current", r, std::chrono::hours(1));
      });
  auto run = Score()->ProcessAsync(7);
  ASSERT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"C2", "C1", "message 7", "H"}));
  // The cache holds the very object the caller received.
  auto cache = Core::DependencyContainer::Instance().Resolve<Core::ICache>();
  EXPECT_EQ(cache->Get<ResultPtr>("Score/current"), run.Result());
}

TEST_F(BuilderTest, EverythingIsResolvedWhenAttachedAndFailuresNameTheMissingType) {
  auto builder = AddHandlers<IScoreAction, ScoreAction, int, ResultPtr>(&registrator);
  builder.AddHandler<NamedHandler>().AddHandler<NamedHandler>();
  // A reference to the live list, so the size check after the failed attach sees its current state
  // and proves that nothing was added.
  auto& handlers = Score()->handlers;
  ASSERT_EQ(handlers.size(), 2u);
  auto first = std::dynamic_pointer_cast<NamedHandler>(handlers[0]);
  auto second = std::dynamic_pointer_cast<NamedHandler>(handlers[1]);
  EXPECT_NE(first->clock, second->clock);  // per-resolve argument: one each
  try {
    builder.AddHandler<NeedsMissing>();
    FAIL();
  } catch (const Engine::ArgumentException& e) {
    EXPECT_EQ(e.Message(), "Dependency of type: IMissing not registered.");
  }
  EXPECT_EQ(handlers.size(), 2u);

  class IUnregistered : public virtual IScriptableActionVoid {};
  // The extra parentheses keep the comma between the template arguments from splitting the macro
  // argument.
  EXPECT_THROW((AddHandlers<IUnregistered, PingAction>(&registrator)), Engine::ArgumentException);
}

TEST_F(BuilderTest, ConditionalPublishAsksOnlyForNonNullOutputs) {
  // The conditional publish takes the value from the output, the plain one sends a default
  // message, value 0. Input 5 fails the test for more than 10, so only message 0 appears; input 20
  // gives both. For a null output the predicate must not be called, as it would dereference null.
  AddHandlers<IScoreAction, ScoreAction, int, ResultPtr>(&registrator)
      .AddConditionalPublishMessageHandler<ScoreMessage>([](const ResultPtr& r) { return r->value > 10; },
                                                         [](ScoreMessage& m, const ResultPtr& r) { m.value = r->value; })
      .AddPublishMessageHandler<ScoreMessage>()
      .AddCacheUpdateHandler([](Core::ICache&, const ResultPtr& r) { g_log->push_back(r ? "cache" : "cache null"); });
  Score()->ProcessAsync(5);
  EXPECT_EQ(log, (Log{"cache", "message 0"}));
  log.clear();
  Score()->ProcessAsync(20);
  EXPECT_EQ(log, (Log{"cache", "message 20", "message 0"}));
  log.clear();
  Score()->ProcessAsync(-1);  // null output: no message, the cache callback still runs
  EXPECT_EQ(log, (Log{"cache null"}));
}

TEST_F(BuilderTest, PreferenceHandlersGetTheirOwnFacadeAndVoidActionsTheirOwnCallbacks) {
  AddHandlers<IPingAction, PingAction>(&registrator)
      .AddPlayerPrefsUpdateHandler([](Core::IPlayerPrefWrapper& prefs) { prefs.SetBool("pinged", true); })
      .AddPublishMessageHandler<ScoreMessage>([](ScoreMessage& m) { m.value = 1; });
  auto ping = Core::DependencyContainer::Instance().Resolve<IPingAction>();
  EXPECT_TRUE(ping->ProcessAsync().IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"ping", "message 1"}));
  // Read through a new wrapper, so the value must have been stored outside the handler's own
  // instance.
  EXPECT_TRUE(Core::PlayerPrefWrapper().GetBool("pinged"));
}

TEST_F(BuilderTest, InnerActionRunsWithTheTransformedOutputAndHoldsBackTheOuterRun) {
  AddHandlers<IRecordAction, RecordAction, int, int>(&registrator).AddValidator<EvenOnly>();
  // Input 3 gives the inner inputs 6 and 7. The first is even and waits at the gate, holding back
  // the second inner run, the named handler and the outer result.
  AddHandlers<IScoreAction, ScoreAction, int, ResultPtr>(&registrator)
      .AddExecuteInnerActionHandler<IRecordAction, int, int>([](const ResultPtr& r) { return r->value * 2; })
      .AddExecuteInnerActionHandler<IRecordAction, int, int>([](const ResultPtr& r) { return r->value * 2 + 1; })
      .AddHandler<NamedHandler>();
  auto record = std::dynamic_pointer_cast<RecordAction>(Core::DependencyContainer::Instance().Resolve<IRecordAction>());
  Engine::TaskCompletionSource<void> gate;
  record->gate = &gate;
  auto run = Score()->ProcessAsync(3);
  EXPECT_EQ(log, (Log{"record 6"}));
  EXPECT_FALSE(run.IsCompleted());
  gate.TrySetResult();
  // The second inner input (7) is refused by the inner validator: no error, nothing recorded.
  EXPECT_EQ(log, (Log{"record 6", "H"}));
  EXPECT_EQ(run.Result()->value, 3);

  record->gate = nullptr;
  auto failure = std::make_exception_ptr(Engine::InvalidOperationException("inner failed"));
  record->failure = failure;
  log.clear();
  auto failed = Score()->ProcessAsync(1);
  // The inner failure reaches the outer caller as the same object and ends the outer run: the
  // second inner input, 3, and H never get their turn.
  EXPECT_EQ(failed.Exception(), failure);
  EXPECT_EQ(log, (Log{"record 2"}));
}

TEST_F(BuilderTest, EventListenersLiveInTheRegistryAndReceiveInCreationOrder) {
  CreateScriptableEventListener<ScoreMessage>(&registrator, [](const ScoreMessage& m) { g_log->push_back("first"); });
  CreateScriptableEventListener<ScoreMessage>(nullptr, [](const ScoreMessage& m) {
    g_log->push_back("second");
    if (m.value == 13) throw Engine::InvalidOperationException("unlucky");
  });
  log.clear();
  Core::MessageBus::Default()->Publish(ScoreMessage{{}, 2});
  EXPECT_EQ(log, (Log{"message 2", "first", "second"}));
  // An exception in a listener comes out of Publish and reaches the publisher.
  EXPECT_THROW(Core::MessageBus::Default()->Publish(ScoreMessage{{}, 13}), Engine::InvalidOperationException);

  Core::DependencyContainer::Instance().ClearAll();  // the registry and its listeners are released
  log.clear();
  Core::MessageBus::Default()->Publish(ScoreMessage{{}, 3});
  // The recorder still answers because the fixture subscribed it to the bus directly, not through
  // the registry.
  EXPECT_EQ(log, (Log{"message 3"}));
}

TEST_F(BuilderTest, GroupBuildersAppendMembersAndHandlersRunOnceAllMembersFinished) {
  auto a = std::make_shared<TotalAction>("A");
  auto b = std::make_shared<TotalAction>("B");
  CreateActionGroup<IPreloadGroup, PreloadGroup>(&registrator, {a, b, a})
      .AddPublishMessageHandler<ScoreMessage>([](ScoreMessage& m) { m.value = 99; });
  // Adds b to the same singleton group, so the members are A, B, A, B with the repeated entry
  // kept. The message handler was attached before this last member but still waits for it.
  CreateActionGroup<IPreloadGroup, PreloadGroup>(&registrator, {b});
  auto group = Core::DependencyContainer::Instance().Resolve<IPreloadGroup>();
  EXPECT_TRUE(group->ProcessAsync().IsCompletedSuccessfully());
  EXPECT_EQ(log, (Log{"A", "B", "A", "B", "message 99"}));
}
