/*
 * Checks how callbacks behave when they run through SafeInvoke, RunAtEndOfFrame and
 * IsNullOrDestroyed guards. The SafeInvoke tests call functions and events under a ConsoleCapture,
 * then compare the recorded calls and the logged lines. The end-of-frame tests drive the engine
 * loop with RunFrames, while a component writes its steps through g_order into a list owned by the
 * fixture, so the order within a frame can be compared. The last test looks at one component
 * through several pointer types, before and after its object is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/base/Event.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/core/foundation/Log.h"

using namespace Orvex::Core;
using namespace Orvex::Core::Extensions;
using Engine::ConsoleCapture;
using Engine::LogType;

namespace {

// Builds the expected text with the logger's own formatter, so the tests depend on the channel and
// the message but not on the layout of a log line.
std::string ErrorLine(const std::string& message) { return Log::BuildLogMessage(LogChannel::General, message); }

}  // namespace

// ---- SafeInvoke --------------------------------------------------------------------------------

TEST(CallbackSafeInvoke, CallsWithTheArgumentsAndNothingIsLoggedWithoutAFailure) {
  ConsoleCapture capture;
  std::vector<std::string> calls;
  SafeInvoke(std::function<void()>([&] { calls.push_back("0"); }));
  SafeInvoke(std::function<void(int)>([&](int a) { calls.push_back(std::to_string(a)); }), 7);
  SafeInvoke(std::function<void(const std::string&, int)>([&](const std::string& a, int b) { calls.push_back(a + std::to_string(b)); }),
             "x", 2);
  int byReference = 0;
  SafeInvoke(std::function<void(int&)>([](int& out) { out = 42; }), byReference);

  Engine::Event<> none;
  Engine::Event<int> one;
  auto two = std::make_shared<Engine::Event<std::string, int>>();
  none.Add([&] { calls.push_back("e0"); });
  one.Add([&](int a) { calls.push_back("e" + std::to_string(a)); });
  one.Add([&](int a) { calls.push_back("e'" + std::to_string(a)); });
  two->Add([&](std::string a, int b) { calls.push_back("e" + a + std::to_string(b)); });
  SafeInvoke(&none);
  SafeInvoke(&one, 3);
  // The event is handed over by its shared_ptr here, while the two calls above pass a raw address;
  // both forms have to be accepted.
  SafeInvoke(two, "y", 4);

  // All callbacks append to one list, so this checks order as well as arguments: the 3 reaches
  // both listeners of the same event in the order they were added, giving "e3" and then "e'3".
  EXPECT_EQ(calls, (std::vector<std::string>{"0", "7", "x2", "e0", "e3", "e'3", "ey4"}));
  EXPECT_EQ(byReference, 42);
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(CallbackSafeInvoke, NoCallbackDoesNothingAndLogsNothing) {
  ConsoleCapture capture;
  SafeInvoke(std::function<void()>());
  SafeInvoke(std::function<void(int)>(), 1);
  SafeInvoke(std::function<void(int, int)>(), 1, 2);
  // A bare nullptr carries no event type to deduce, so the casts supply one.
  SafeInvoke(static_cast<const Engine::Event<>*>(nullptr));
  SafeInvoke(static_cast<Engine::Event<int>*>(nullptr), 1);
  SafeInvoke(std::shared_ptr<Engine::Event<int, int>>(), 1, 2);
  EXPECT_TRUE(capture.Entries().empty());
}

TEST(CallbackSafeInvoke, AFailureIsLoggedAsItsMessageAloneOnGeneralAndGoesNoFurther) {
  struct Case {
    const char* name;
    std::function<void()> raise;
    std::string message;
  };
  // The thrown int does not derive from std::exception and has no message to read, so a fixed text
  // is expected in its place.
  const Case cases[] = {
      {"engine exception", [] { throw Engine::InvalidOperationException("boom"); }, "boom"},
      {"standard exception", [] { throw std::runtime_error("boom"); }, "boom"},
      {"anything else", [] { throw 42; }, "unknown failure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case keeps the entries of earlier cases out of the count below.
    ConsoleCapture capture;
    EXPECT_NO_THROW(SafeInvoke(c.raise));
    EXPECT_NO_THROW(SafeInvoke(std::function<void(int)>([&](int) { c.raise(); }), 1));
    EXPECT_NO_THROW(SafeInvoke(std::function<void(int, int)>([&](int, int) { c.raise(); }), 1, 2));
    Engine::Event<int> event;
    event.Add([&](int) { c.raise(); });
    EXPECT_NO_THROW(SafeInvoke(&event, 1));

    const auto entries = capture.Entries();
    // One entry for each guarded call: no argument, one argument, two arguments and the event.
    ASSERT_EQ(entries.size(), 4u);
    for (const auto& entry : entries) {
      EXPECT_EQ(entry.type, LogType::Error);
      EXPECT_EQ(entry.text, ErrorLine(c.message));
    }
  }
}

TEST(CallbackSafeInvoke, AFailingListenerOfAnEventStopsTheListenersAfterIt) {
  ConsoleCapture capture;
  std::vector<int> heard;
  Engine::Event<int> event;
  event.Add([&](int v) { heard.push_back(v); });
  event.Add([](int) { throw std::runtime_error("boom"); });
  event.Add([&](int v) { heard.push_back(-v); });
  SafeInvoke(&event, 5);
  // The third listener would have added -5, so a list holding just 5 shows that the exception
  // ended the round.
  EXPECT_EQ(heard, (std::vector<int>{5}));
  EXPECT_EQ(capture.Texts(LogType::Error), (std::vector<std::string>{ErrorLine("boom")}));
}

// ---- RunAtEndOfFrame ---------------------------------------------------------------------------

namespace {

// AddComponent<EndOfFrameUser>() passes no arguments, so the component reaches the current test's
// list through this pointer. It is null outside the fixture's lifetime.
std::vector<std::string>* g_order = nullptr;

// Starts RunAtEndOfFrame on itself during its first Update, and records the frame's late update.
class EndOfFrameUser : public Engine::Component {
 public:
  bool scheduleInUpdate = false;

 protected:
  void Update() override {
    if (!scheduleInUpdate) return;
    // Cleared before the routine starts, so the Update of later frames returns early and the
    // completion is scheduled once per request.
    scheduleInUpdate = false;
    g_order->push_back("update");
    StartCoroutine(RunAtEndOfFrame(SharedAs<Engine::Component>(), [] { g_order->push_back("completion"); }));
  }
  void LateUpdate() override {
    // Records only directly after "update", which keeps frames without a request out of the list.
    // If the completion ran too early, the last entry would be "completion" and "late update"
    // would be missing.
    if (!g_order->empty() && g_order->back() == "update") g_order->push_back("late update");
  }
};

class CallbackRunAtEndOfFrame : public ::testing::Test {
 protected:
  CallbackRunAtEndOfFrame() { g_order = &order; }
  ~CallbackRunAtEndOfFrame() override { g_order = nullptr; }

  Engine::Testing::EngineHarness engine;
  std::vector<std::string> order;
};

}  // namespace

TEST_F(CallbackRunAtEndOfFrame, CompletionRunsOnceAtTheEndOfTheFrameItWasStartedIn) {
  auto user = Engine::GameObject::Create("user")->AddComponent<EndOfFrameUser>();
  engine.RunFrames(1);  // started
  user->scheduleInUpdate = true;
  engine.RunFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"update", "late update", "completion"}));
  engine.RunFrames(3);
  // Three more frames add nothing: the size stays at the three entries already compared.
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(CallbackRunAtEndOfFrame, BuildingDoesNothingAndStartingRunsUpToTheWait) {
  auto component = Engine::GameObject::Create("c")->AddComponent<EndOfFrameUser>();
  int calls = 0;
  {
    // The routine is kept alive over two frames and then dropped unstarted at the closing brace;
    // neither step may run the completion.
    auto unstarted = RunAtEndOfFrame(component, [&] { ++calls; });
    engine.RunFrames(2);
  }
  EXPECT_EQ(calls, 0);

  auto routine = component->StartCoroutine(RunAtEndOfFrame(component, [&] { ++calls; }));
  ASSERT_NE(routine, nullptr);
  // Starting has run the routine up to its wait: it reports itself as running, yet the completion
  // is still to come.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(routine->IsRunning());
  engine.RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(routine->IsRunning());
}

TEST_F(CallbackRunAtEndOfFrame, AComponentGoneBeforeTheEndOfTheFrameNeverGetsItsCompletion) {
  auto runner = Engine::GameObject::Create("runner")->AddComponent<EndOfFrameUser>();
  int calls = 0;

  // Destroyed, while the routine runs on another component.
  auto target = Engine::GameObject::Create("target")->AddComponent<EndOfFrameUser>();
  runner->StartCoroutine(RunAtEndOfFrame(target, [&] { ++calls; }));
  // The test still holds a shared_ptr to the target, so the object remains in memory; the
  // completion has to be skipped because the component is destroyed, not because its pointer
  // expired.
  Engine::DestroyImmediate(target.get());

  // Released altogether.
  auto released = Engine::GameObject::Create("released");
  runner->StartCoroutine(RunAtEndOfFrame(released->AddComponent<EndOfFrameUser>(), [&] { ++calls; }));
  Engine::DestroyImmediate(released.get());
  // The component was passed as a temporary, so after this reset the test owns neither the object
  // nor the component.
  released.reset();

  // No component at all.
  runner->StartCoroutine(RunAtEndOfFrame(nullptr, [&] { ++calls; }));

  // Started on the component itself, which is destroyed: the routine dies with it.
  auto self = Engine::GameObject::Create("self")->AddComponent<EndOfFrameUser>();
  self->StartCoroutine(RunAtEndOfFrame(self, [&] { ++calls; }));
  Engine::DestroyImmediate(self.get());

  engine.RunFrames(2);
  // The four routines share one counter, so zero covers all of them.
  EXPECT_EQ(calls, 0);
}

TEST_F(CallbackRunAtEndOfFrame, NoCompletionIsFineAndAFailingCompletionGoesToTheRoutineRunner) {
  auto component = Engine::GameObject::Create("c")->AddComponent<EndOfFrameUser>();
  ConsoleCapture capture;
  component->StartCoroutine(RunAtEndOfFrame(component, nullptr));
  component->StartCoroutine(RunAtEndOfFrame(component, [] { throw std::runtime_error("layout failed"); }));
  int later = 0;
  component->StartCoroutine(RunAtEndOfFrame(component, [&] { ++later; }));
  engine.RunFrames(1);
  EXPECT_EQ(later, 1);  // the frame went on
  const auto entries = capture.Entries();
  // Three routines ran and one entry remains: the null completion logged nothing. The entry has
  // type Exception, not the Error that SafeInvoke logs, so the failure took another path.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].type, LogType::Exception);
  try {
    // Rethrowing the stored exception checks its type as well as its text; a different type would
    // escape this catch and fail the test.
    std::rethrow_exception(entries[0].exception);
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "layout failed");
  }
}

// ---- IsNullOrDestroyed -------------------------------------------------------------------------

namespace {
// Has no engine base, so a pointer to it does not show by its static type whether an engine object
// is behind it.
class IListener {
 public:
  virtual ~IListener() = default;
};
class ListenerComponent : public Engine::Component, public IListener {};
class PlainListener : public IListener {};
// Has no virtual functions, so a dynamic_cast from it would not compile; the check must still
// accept a pointer to it.
struct PlainRecord {
  int value = 0;
};
}  // namespace

TEST(CallbackIsNullOrDestroyed, NullAndDestroyedEngineObjectsAreGoneAnythingElseIsNot) {
  Engine::Testing::EngineHarness engine;
  auto object = Engine::GameObject::Create("o");
  auto component = object->AddComponent<ListenerComponent>();
  std::shared_ptr<IListener> asInterface = component;
  auto plain = std::make_shared<PlainListener>();
  PlainRecord record;

  EXPECT_TRUE(Extensions::IsNullOrDestroyed(std::shared_ptr<IListener>()));
  EXPECT_TRUE(Extensions::IsNullOrDestroyed(static_cast<const PlainRecord*>(nullptr)));
  EXPECT_TRUE(Extensions::IsNullOrDestroyed(std::shared_ptr<Engine::GameObject>()));
  EXPECT_FALSE(Extensions::IsNullOrDestroyed(object));
  EXPECT_FALSE(Extensions::IsNullOrDestroyed(component));
  EXPECT_FALSE(Extensions::IsNullOrDestroyed(asInterface));
  EXPECT_FALSE(Extensions::IsNullOrDestroyed(plain));
  EXPECT_FALSE(Extensions::IsNullOrDestroyed(&record));

  Engine::DestroyImmediate(object.get());
  // The shared pointers are still non-null here, so the answer has to come from the destroyed
  // state. Destroying the game object also counts for the component attached to it.
  EXPECT_TRUE(Extensions::IsNullOrDestroyed(object));
  EXPECT_TRUE(Extensions::IsNullOrDestroyed(component));
  EXPECT_TRUE(Extensions::IsNullOrDestroyed(asInterface));  // seen through its interface
  EXPECT_FALSE(Extensions::IsNullOrDestroyed(plain));
}
