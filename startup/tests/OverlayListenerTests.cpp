/*
 * Tests how overlay messages are held back until the main menu can show them, and what then
 * becomes of alerts and toasts. Messages are published on the default bus; a listener handles them
 * or holds them by priority and menu state, and lifecycle calls release what was held. Alerts
 * leave as routing requests, which a recording router captures, while toasts pass through a queue,
 * a pool of views and a stack of positions that advance with simulated frames. An engine harness
 * comes first in the tests, since listeners are components on its game objects.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "startup/overlays/AlertOverlayApplicationStateListener.h"
#include "startup/overlays/OverlayApplicationStateListener.h"
#include "startup/tests/OverlayTestSupport.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/ui/contracts/IAlertView.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"

namespace VNT::Startup {
namespace {

using Orvex::Core::MessageBus;
using Orvex::Presentation::DisplayAlertMessage;
using Orvex::Presentation::DisplayToastMessage;
using Orvex::Presentation::OverlayPriority;
using Orvex::Presentation::RoutingRequestMessage;
using namespace Testing;
using Lines = std::vector<std::string>;

// ---- Holding ---------------------------------------------------------------------------------------

// Writes the ids it handles, and the lifecycle calls of a child, into one log.
class RecordingOverlayListener : public OverlayComponentApplicationStateListener<DisplayAlertMessage> {
 public:
  // Not owned, and used without a null check, so it must be set before the listener handles a
  // message.
  Lines* log = nullptr;
  // When set, AwaitForHandling waits for it.
  std::shared_ptr<Engine::TaskCompletionSource<void>> gate;

 protected:
  void HandleMessage(const DisplayAlertMessage& message) override { log->push_back(message.id); }
  // Without a gate the task is already complete, so a message is handled within the Publish call.
  Engine::Task<void> AwaitForHandling() override { return gate ? gate->Task() : Engine::CompletedTask(); }
};

// Writes into the same log as its parent, which makes the order of forwarded calls and released
// messages visible. The base method runs first, so the menu state is updated before the line is
// written.
class ChildListener : public BaseApplicationStateListener {
 public:
  Lines* log = nullptr;
  void OnApplicationMainMenuStarted() override {
    BaseApplicationStateListener::OnApplicationMainMenuStarted();
    log->push_back("child started");
  }
  void OnApplicationMainMenuResumed() override {
    BaseApplicationStateListener::OnApplicationMainMenuResumed();
    log->push_back("child resumed");
  }
};

// Low is the default because it is the priority that waits; a test asks for High explicitly.
DisplayAlertMessage Alert(std::string id, OverlayPriority priority = OverlayPriority::Low) {
  DisplayAlertMessage message;
  message.id = std::move(id);
  message.priority = priority;
  return message;
}

// Sets up a parent listener with one child, both writing to the same log. The listener starts
// outside the main menu, so a test has to open the menu itself.
class HoldingTest : public ::testing::Test {
 protected:
  HoldingTest() {
    listener = Engine::GameObject::Create("Overlay")->AddComponent<RecordingOverlayListener>();
    listener->log = &log;
    auto child = Engine::GameObject::Create("Child")->AddComponent<ChildListener>();
    child->log = &log;
    listener->childApplicationStateListeners.push_back(child);
  }
  static void Send(const DisplayAlertMessage& message) { MessageBus::Default()->Publish(message); }

  // Declared first, so it is constructed before the listener and destroyed after the fixture lets
  // go of it.
  Engine::Testing::EngineHarness engine;
  Lines log;
  std::shared_ptr<RecordingOverlayListener> listener;
};

TEST_F(HoldingTest, LowMessagesWaitForTheMainMenuAndHighOnesNeverWait) {
  Send(Alert("low"));
  Send(Alert("high", OverlayPriority::High));
  EXPECT_EQ(log, Lines{"high"}) << "before the main menu only the High message is handled";
  // Just "low" is held; the High message went straight through and left no copy behind.
  EXPECT_EQ(listener->pendingMessages().size(), 1u);

  listener->OnApplicationMainMenuStarted();
  EXPECT_EQ(log, (Lines{"high", "child started", "low"})) << "released after the children saw the start";
  Send(Alert("in menu"));
  EXPECT_EQ(log.back(), "in menu") << "in the main menu a Low message is handled at once";
}

TEST_F(HoldingTest, PausedMessagesAreHandledInArrivalOrderOnResumeAndARestartOnlyClearsTheFlag) {
  listener->OnApplicationMainMenuStarted();
  listener->OnApplicationMainMenuPaused();
  for (const char* id : {"a", "b", "c"}) Send(Alert(id));
  // Removes the "child started" line. It would also remove "a", "b" and "c" had they been handled
  // during the pause, so the check after the resume would notice an early release.
  log.clear();
  listener->OnApplicationMainMenuResumed();
  EXPECT_EQ(log, (Lines{"child resumed", "a", "b", "c"}));

  log.clear();
  Send(Alert("before restart"));
  EXPECT_EQ(log, Lines{"before restart"});
  listener->OnApplicationRestart();
  Send(Alert("held"));
  // Still just "before restart": the restart itself logs nothing, and "held" has not been handled.
  EXPECT_TRUE(log.size() == 1) << "after a restart Low messages are held again";
  EXPECT_EQ(listener->pendingMessages().size(), 1u) << "nothing dropped, nothing released";
  Send(Alert("urgent", OverlayPriority::High));
  EXPECT_EQ(log.back(), "urgent");
  listener->OnApplicationMainMenuStarted();
  // The last line is "held", not "child started", so here too the release follows the forwarded
  // call.
  EXPECT_EQ(log.back(), "held");
}

// The listener checks the menu state after its wait, not when the message arrives. In the second
// case the menu starts and then pauses while the gate is closed, so the message is held when the
// gate opens and the expected list is empty.
TEST_F(HoldingTest, AWaitingSubclassDecidesOnTheStateAtTheEndOfItsWait) {
  struct Case {
    const char* name;
    bool startedDuringWait, pausedDuringWait;
    Lines handled;
  } cases[] = {
      {"menu started during the wait: shown at once", true, false, {"mission"}},
      {"menu paused during the wait: held", true, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A second listener beside the fixture's own. Both receive the message, so this one writes to
    // a separate list.
    auto gated = Engine::GameObject::Create("Missions")->AddComponent<RecordingOverlayListener>();
    Lines handled;
    gated->log = &handled;
    // Must be in place before the message is sent, or the wait would be over immediately.
    gated->gate = std::make_shared<Engine::TaskCompletionSource<void>>();
    Send(Alert("mission"));
    EXPECT_TRUE(handled.empty());
    if (c.startedDuringWait) gated->OnApplicationMainMenuStarted();
    if (c.pausedDuringWait) gated->OnApplicationMainMenuPaused();
    EXPECT_TRUE(handled.empty()) << "nothing was held yet, so nothing is released";
    // Completing the gate resumes the handling inside this call; no frame is run before the result
    // is checked.
    gated->gate->TrySetResult();
    EXPECT_EQ(handled, c.handled);
    // The listener points at handled, which ends with this loop pass, and it would otherwise also
    // receive the next case's message.
    Engine::DestroyImmediate(gated->GetGameObject());
  }
}

// ---- Alerts --------------------------------------------------------------------------------------

// A router that records what the alert requests ask of it.
class RecordingRouter : public Orvex::Presentation::IRouter {
 public:
  struct Route {
    bool forced;
    Engine::TypeId viewType;
    std::shared_ptr<Orvex::Core::Dictionary> parameters;
    bool hasCompletion;
  };
  // One entry per RouteToViewType call; the other routing methods are not recorded.
  std::vector<Route> routes;
  bool forced = false;

  IRouter& Force() override {
    // Only raises a flag. The next RouteToViewType copies it into its entry and lowers it again,
    // so a route counts as forced only if Force was called for that very route.
    forced = true;
    return *this;
  }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>,
                 Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId viewType, std::shared_ptr<Orvex::Core::Dictionary> parameters,
                           Completion completion) override {
    routes.push_back({forced, viewType, std::move(parameters), static_cast<bool>(completion)});
    forced = false;
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override {
    return *this;
  }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};

class RoutingRecorder : public Orvex::Core::ISubscriber<RoutingRequestMessage> {
 public:
  RecordingRouter router;
  // Counted apart from the routes, so two alerts packed into a single request would not pass for
  // two requests.
  int requests = 0;
  void OnMessage(const RoutingRequestMessage& message) override {
    ++requests;
    if (message.builder) message.builder(router);
  }
};

TEST(AlertListener, EachReleasedAlertIsItsOwnForcedRouteToTheAlertScreenWithBuilderAndBackKeyFlag) {
  Engine::Testing::EngineHarness engine;
  auto recorder = std::make_shared<RoutingRecorder>();
  MessageBus::Default()->Subscribe(recorder);
  auto listener = Engine::GameObject::Create("Alerts")->AddComponent<AlertOverlayApplicationStateListener>();

  Lines built;
  for (bool backKey : {true, false}) {
    DisplayAlertMessage message;
    message.shouldRespondToBackButton = backKey;
    // The flag is captured by value, so each builder keeps its own after the loop has moved on;
    // built is shared by reference and collects the order of the calls.
    message.builder = [&built, backKey](Orvex::Presentation::IAlertView&) { built.push_back(backKey ? "with" : "without"); };
    MessageBus::Default()->Publish(message);
  }
  EXPECT_EQ(recorder->requests, 0) << "held until the main menu starts";
  listener->OnApplicationMainMenuStarted();
  // These two assertions stop the test on failure, because the loop below reads routes 0 and 1.
  ASSERT_EQ(recorder->requests, 2);
  ASSERT_EQ(recorder->router.routes.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& route = recorder->router.routes[i];
    EXPECT_TRUE(route.forced);
    EXPECT_EQ(route.viewType, Engine::TypeOf<Orvex::Presentation::IAlertView>());
    EXPECT_FALSE(route.hasCompletion);
    ASSERT_TRUE(route.parameters);
    EXPECT_EQ(route.parameters->Count(), 2u);
    // Routes keep the order of publishing: the first alert had the back key enabled, the second
    // did not.
    EXPECT_EQ(route.parameters->At("shouldRespondToBackButton").As<bool>(), i == 0);
    // The parameter holds a shared pointer to the builder, so both the pointer and the function
    // behind it have to be present before the call.
    auto builder = route.parameters->At("builder").As<std::shared_ptr<AlertBuilder>>();
    ASSERT_TRUE(builder && *builder);
    // A view that ignores its calls. The builders here do not touch it, but they need an
    // IAlertView to be called with.
    struct : Orvex::Presentation::IAlertView {
      IAlertView& SetTitle(const Engine::LocalizedString&, const std::vector<Engine::FormatArg>&) override { return *this; }
      IAlertView& SetTitle(const std::string&) override { return *this; }
      IAlertView& SetTapToClose(bool) override { return *this; }
      IAlertView& AddText(const Engine::LocalizedString&, float, const std::vector<Engine::FormatArg>&) override { return *this; }
      IAlertView& AddText(const std::string&, float) override { return *this; }
      IAlertView& AddImage(std::shared_ptr<Engine::Sprite>) override { return *this; }
      IAlertView& AddInputField(const Engine::LocalizedString&, const std::string&, std::function<void(const std::string&)>,
                                int32_t, int32_t, bool) override {
        return *this;
      }
      IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const Engine::LocalizedString&, ButtonCompletion) override {
        return *this;
      }
      IAlertView& AddButton(Orvex::Presentation::AlertViewButtonColor, const std::string&, ButtonCompletion) override { return *this; }
      IAlertView& SetHideCloseButton(bool) override { return *this; }
      IAlertView& SetBackgroundDismissComponent(bool) override { return *this; }
      void Dismiss(std::function<void()>) override {}
      void SetOnComplete(std::function<void()>) override {}
      void SetUserInteractionEnabled(bool) override {}
      void SetButtonLoading(bool, std::shared_ptr<Orvex::UI::UIButton>) override {}
      void DidLoadNoData() override {}
      void DidFailToLoadData() override {}
    } view;
    (*builder)(view);
  }
  EXPECT_EQ(built, (Lines{"with", "without"})) << "each route carries its own message's builder";
  MessageBus::Default()->Unsubscribe(recorder);
}

// ---- The toast queue -------------------------------------------------------------------------------

class ToastQueueTest : public ToastFixture {
 protected:
  // The menu is started here so that published toasts go to the queue at once and are not held.
  // Show and hide events go into one list, which lets a test check their order.
  ToastQueueTest() {
    listener = MakeListener();
    listener->OnApplicationMainMenuStarted();
    listener->onToastShow.Add([this](ToastView* view) { events.push_back("show " + view->messageId); });
    listener->onToastHide.Add([this](ToastView* view) { events.push_back("hide " + view->messageId); });
  }
  float Y(const std::string& id) const {
    for (const auto& [shown, view] : listener->dequeued())
      if (shown == id) return view->rectTransform().anchoredPosition().y;
    // Recording a failure does not end the test, so a value must still be returned. Positions on
    // screen are negative, so 1 cannot match an expected one by accident.
    ADD_FAILURE() << id << " is not on screen";
    return 1;
  }
  // Keeps the listener's own order, so comparisons check the sequence of toasts as well as which
  // are shown.
  Lines OnScreen() const {
    Lines ids;
    for (const auto& entry : listener->dequeued()) ids.push_back(entry.first);
    return ids;
  }
  // Gives null when the id is not on screen.
  std::shared_ptr<ToastView> ViewOf(const std::string& id) const {
    for (const auto& [shown, view] : listener->dequeued())
      if (shown == id) return view;
    return nullptr;
  }

  std::shared_ptr<ToastOverlayApplicationStateListener> listener;
  Lines events;
};

TEST_F(ToastQueueTest, ToastsStackDownwardAndCloseTheGapAtOnceWhenOneLeaves) {
  // The numbers are the toast's height and its seconds on screen, followed here through the
  // positions: a toast sits at the running offset minus its own height, and 32 is then added as
  // the gap.
  Publish(Toast("first", 90, 1));
  engine.RunFrames(1);
  Publish(Toast("second", 60, 10));
  engine.RunFrames(1);
  // Nothing lies above it: 0 − 90.
  EXPECT_EQ(Y("first"), -90);
  EXPECT_EQ(Y("second"), -182) << "−(90 + 32) − 60";
  // The offset for the next toast takes in both heights and both gaps, 122 + 92 = 214 downward.
  EXPECT_EQ(listener->currentY(), -(90 + 32 + 60 + 32));

  // first: 0.5 s in, 1 s on screen, 0.5 s out.
  ASSERT_TRUE(engine.RunUntil([&] { return OnScreen() == Lines{"second"}; }, 200));
  // The first toast's 90 + 32 is given back: −182 + 122 = −60.
  EXPECT_EQ(Y("second"), -60) << "moved up at once, without animation";
  Publish(Toast("third", 90, 10));
  engine.RunFrames(1);
  EXPECT_EQ(Y("third"), -182) << "−(60 + 32) − 90";

  ASSERT_TRUE(engine.RunUntil([&] { return OnScreen().empty(); }, 2000));
  // With the stack empty the offset returns to 0 exactly, so no gap is left over to push later
  // toasts down.
  EXPECT_EQ(listener->currentY(), 0);
  Publish(Toast("fourth", 90, 10));
  engine.RunFrames(1);
  EXPECT_EQ(Y("fourth"), -90) << "the next toast starts at the top again";
  EXPECT_EQ(events, (Lines{"show first", "show second", "hide first", "show third", "hide second", "hide third",
                           "show fourth"}));
}

TEST_F(ToastQueueTest, OneToastPerFrameAndARepeatedIdHighlightsTheToastOnScreen) {
  // The repeated "a" is not filtered on arrival; it stays in the queue until its turn comes, which
  // is why the queue holds 3.
  for (const char* id : {"a", "b", "a"}) Publish(Toast(id));
  EXPECT_EQ(listener->queue().size(), 3u);
  engine.RunFrames(1);
  EXPECT_EQ(OnScreen(), Lines{"a"});
  engine.RunFrames(1);
  EXPECT_EQ(OnScreen(), (Lines{"a", "b"}));
  auto a = ViewOf("a");
  // The third frame takes the second "a" off the queue. Its id is already on screen, so the
  // existing view is highlighted instead.
  engine.RunFrames(1);
  EXPECT_TRUE(listener->queue().empty());
  EXPECT_EQ(OnScreen(), (Lines{"a", "b"})) << "no second toast for an id on screen";
  EXPECT_EQ(listener->pool()->countAll(), 2) << "and no view made for it";
  // A few frames into the animation, so the scale has already left 1; the 0.3 s below is enough
  // for it to finish.
  engine.RunFrames(3);
  EXPECT_NE(a->rectTransform().localScale().x, 1.0f) << "the toast on screen is highlighted";
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(a->rectTransform().localScale().x, 1.0f) << "the punch ends where it began";
}

TEST_F(ToastQueueTest, ViewsComeFromThePoolAndADragDismissReturnsTheViewWithoutAHideEvent) {
  Publish(Toast("dragged", 90, 10));
  engine.RunFrames(1);
  Publish(Toast("below", 90, 10));
  engine.RunFrames(1);
  engine.Advance(0.6);  // both fully in
  auto dragged = ViewOf("dragged");
  Engine::PointerEventData drag;
  drag.delta = {40, 2};
  dragged->OnBeginDrag(drag);
  // 9 × 40 = 360 is beyond the halfway point of 320, which eight steps would just reach.
  for (int i = 0; i < 9; ++i) dragged->OnDrag(drag);  // 360 of 640: past half
  // Letting go is what decides the dismissal; the toast then leaves over the following frames.
  dragged->OnEndDrag(drag);
  ASSERT_TRUE(engine.RunUntil([&] { return OnScreen() == Lines{"below"}; }, 60));
  EXPECT_EQ(Y("below"), -90) << "the gap closed";
  EXPECT_EQ(listener->pool()->countInactive(), 1) << "the view is back in the pool";
  EXPECT_FALSE(dragged->GetGameObject()->ActiveSelf());
  // A pooled view is switched off and moved to the off-screen parent; when it is used again below,
  // it goes back under the container.
  EXPECT_EQ(dragged->GetGameObject()->Parent(), offScreen.get());
  EXPECT_EQ(events, (Lines{"show dragged", "show below"})) << "a drag-dismiss raises no hide";

  Publish(Toast("again", 90, 10));
  engine.RunFrames(1);
  EXPECT_EQ(ViewOf("again"), dragged) << "the pooled view is used again";
  // Two views were made, for "dragged" and "below", and "again" added none.
  EXPECT_EQ(listener->pool()->countAll(), 2) << "views are made only when the pool is empty";
  EXPECT_EQ(dragged->GetGameObject()->Parent(), container.get());
  EXPECT_EQ(dragged->_title->text(), "again");
}

TEST_F(ToastQueueTest, AThrowingBuilderIsLoggedAndItsViewAndIdAreGivenBack) {
  Engine::ConsoleCapture console;
  DisplayToastMessage broken;
  broken.id = "broken";
  // The exception comes while the toast is being built, after its view has been taken from the
  // pool. The listener has to catch it, or it would escape through the frame loop.
  broken.builder = [](Orvex::Presentation::IToastView&) { throw Engine::InvalidOperationException("no icon"); };
  Publish(broken);
  engine.RunFrames(1);
  EXPECT_TRUE(OnScreen().empty());
  EXPECT_EQ(listener->currentY(), 0) << "nothing was placed";
  EXPECT_EQ(listener->pool()->countInactive(), 1);
  bool logged = false;
  // Looks for the id in the text, so the log entry has to say which toast failed.
  for (const auto& entry : console.Entries()) logged |= entry.text.find("broken") != std::string::npos;
  EXPECT_TRUE(logged);

  Publish(Toast("broken"));
  engine.RunFrames(1);
  EXPECT_EQ(OnScreen(), Lines{"broken"}) << "the id is free again: the next toast is shown";
  // Still one view: the one returned after the failure serves the second toast.
  EXPECT_EQ(listener->pool()->countAll(), 1);
  // The failed attempt raised no show event, so the list holds just the later toast.
  EXPECT_EQ(events, Lines{"show broken"});
}

TEST_F(ToastQueueTest, AToastWithoutBuilderShowsEmptyTexts) {
  DisplayToastMessage plain;
  plain.id = "plain";
  Publish(Toast("filled"));
  engine.RunFrames(1);
  // Long enough for the first toast to come and go, which the next line confirms. Its view is then
  // back in the pool with the old title, ready for the plain toast to take over.
  engine.Advance(6.5);
  ASSERT_TRUE(OnScreen().empty());
  Publish(plain);
  engine.RunFrames(1);
  ASSERT_EQ(OnScreen(), Lines{"plain"});
  EXPECT_EQ(ViewOf("plain")->_title->text(), "") << "the last use's title was emptied";
}

TEST_F(ToastQueueTest, DiagnosticMessagesGoThroughTheHoldRule) {
  // A separate listener, because the fixture's own is already in the main menu and would hold
  // nothing.
  auto fresh = MakeListener();  // not in the main menu
  fresh->SendDefaultMessage();
  fresh->SendSameIDMessage();
  fresh->SendHighPriorityMessage();
  // Of the three messages one goes straight to the queue and two are held, so the menu start
  // brings the queue to 1 + 2 = 3.
  ASSERT_EQ(fresh->queue().size(), 1u);
  EXPECT_EQ(fresh->pendingMessages().size(), 2u);
  fresh->OnApplicationMainMenuStarted();
  ASSERT_EQ(fresh->queue().size(), 3u);
  // Held messages join behind the High one in the order they were sent, which puts the same-id
  // message last, at index 2.
  EXPECT_EQ(fresh->queue()[2].id, "same");
}

// ---- Show once -------------------------------------------------------------------------------------

TEST(ToastShowOnce, TheBareIdIsMarkedWhenAcceptedAndTheToastIsDroppedForEverAfter) {
  // The process id keeps test processes running at the same time from sharing a preferences
  // folder.
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("vnt-show-once-" + std::to_string(::getpid()))).string();
  // A folder left by an earlier run could already hold the mark, and the first toast would then be
  // dropped.
  std::filesystem::remove_all(folder);
  Engine::RuntimeOptions options;
  options.persistentDataPath = folder;
  DisplayToastMessage once;
  once.id = "welcome";
  once.shouldShowOnceDuringLifetime = true;
  {
    Engine::Testing::EngineHarness engine(options);
    auto listener = Engine::GameObject::Create("Toasts")->AddComponent<ToastOverlayApplicationStateListener>();
    // Holding must not set the mark: a toast that is still waiting has not been accepted.
    Publish(once);  // held: not yet accepted
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("welcome"));
    listener->OnApplicationMainMenuStarted();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("welcome", 0), 1) << "written on acceptance, before it is shown";
    EXPECT_EQ(listener->queue().size(), 1u);
    // The first copy is still in the queue, not yet shown, and already blocks the second one. The
    // mark, not the display, is what counts.
    Publish(once);
    EXPECT_EQ(listener->queue().size(), 1u) << "dropped";
    // The mark applies only to messages that ask for the rule. This copy has the same id but goes
    // through.
    DisplayToastMessage other = once;
    other.shouldShowOnceDuringLifetime = false;
    Publish(other);
    EXPECT_EQ(listener->queue().size(), 2u) << "the same id without the rule is shown";
  }
  {
    // The first engine has ended with its block, so the mark can only come from the persistent
    // folder both share.
    Engine::Testing::EngineHarness engine(options);  // the engine starts again over the same preferences
    auto listener = Engine::GameObject::Create("Toasts")->AddComponent<ToastOverlayApplicationStateListener>();
    listener->OnApplicationMainMenuStarted();
    Publish(once);
    EXPECT_TRUE(listener->queue().empty()) << "never again";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace VNT::Startup
