/*
 * Checks how a collection of overlay definitions turns into screens, and how closing those screens
 * completes the queue. A run asks each permitted definition whether it is due, builds and stacks
 * the due ones, and returns their count at once. The queue's completion comes later, when the last
 * of them is finalized. The definitions are shared between the collection and the test, so setting
 * `due` or `fail` changes the next run. The last two cases take a single overlay without a queue
 * and follow its finalize handlers.
 */
#include <gtest/gtest.h>

#include "engine/async/TaskCompletionSource.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/OverlayCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/screens/BaseOverlayViewController.h"
#include "framework/presentation/tests/NavigationTestSupport.h"

namespace Orvex::Presentation::Testing {
namespace {

using Mode = UIViewControllerPresentationMode;

class OverlayView : public BaseViewControllerView {};

// An overlay screen made from its template, recording its disposal.
class TestOverlay : public BaseOverlayViewController<OverlayView> {
 public:
  void Supply(std::shared_ptr<Engine::Canvas> canvas, std::shared_ptr<Engine::CanvasGroup> group) {
    _rootCanvas = std::move(canvas);
    _rootCanvasGroup = std::move(group);
  }
  void HandleDestroy() override {
    Log(NameOf(this) + ":HandleDestroy");
    // The base call is what runs the finalize handlers. Without it neither DidShow nor the queue's
    // completion would follow.
    BaseOverlayViewController<OverlayView>::HandleDestroy();
  }
};

// Builds an overlay screen the way a template does: parts first, then the object wakes.
std::shared_ptr<TestOverlay> BuildOverlay(const std::string& name, bool activate = true) {
  auto object = Engine::GameObject::Create(name);
  // Inactive while the parts are added, so the screen wakes with its canvas, view and definition
  // in place.
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto canvas = object->AddComponent<Engine::Canvas>();
  auto group = object->AddComponent<Engine::CanvasGroup>();
  auto view = object->AddComponent<OverlayView>();
  auto screen = object->AddComponent<TestOverlay>();
  screen->Supply(canvas, group);
  screen->view = view;
  screen->definition = std::make_shared<ModalViewControllerDefinition>();
  // With `activate` false the caller can still add handlers or a context before the screen loads.
  if (activate) object->SetActive(true);
  return screen;
}

// A definition whose answer the test decides, and which logs when it is asked and when it has been
// shown.
class TestOverlayDefinition : public OverlayDefinition {
 public:
  bool due = true;
  bool fail = false;
  Engine::Task<bool> ShouldShow() override {
    // The count is logged before "who" is written, so it shows what the collection left in the
    // parameters, not what this method adds.
    Log("ask " + Name() + " params=" + std::to_string(parameters->Count()));
    if (fail) return Engine::Task<bool>::FromException(Engine::InvalidOperationException("broken offer"));
    // Written during the ask, to prove that these parameters become the context of the screen
    // built afterwards.
    parameters->Set("who", Core::Value(Name()));
    return Engine::Task<bool>::FromResult(due);
  }
  void DidShow() override { Log("didShow " + Name()); }
};

// Starts each case with Home on the stack and three due definitions in the order A, B, C, all with
// overlay templates.
class OverlayQueueTest : public NavigationFixture {
 protected:
  OverlayQueueTest() {
    Core::DependencyContainer::Instance().RegisterSingleton<IContentRestrictionHandler>(
        std::make_shared<ContentRestrictionHandler>());
    Start();
    // Overlays need a screen beneath them: the stack does not remove its last screen, so without
    // Home the final overlay could never be closed.
    stack->Add(MakeScreen("Home"), false, Mode::FullScreen);
    engine.RunFrames(3);
    for (const char* name : {"A", "B", "C"}) {
      // Capturing the bare pointer is enough, since the names are string literals and outlive the
      // registration.
      Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(name, [this, name] {
        ++created[name];
        return BuildOverlay(name)->GetGameObject()->SharedAs<Engine::GameObject>();
      });
      auto deeplink = std::make_shared<DeeplinkDefinition>();
      deeplink->viewControllerTemplate = name;
      deeplink->presentationMode = Mode::OverCurrentContext;
      auto definition = std::make_shared<TestOverlayDefinition>();
      definition->SetName(name);
      definition->_deeplink = deeplink;
      definitions.push_back(definition);
      // The same object goes into both lists, so a change through `definitions` is seen by the
      // collection.
      collection.GetAll().push_back(definition);
    }
    collection.identifier = "main";
    // Comes after the list and identifier are filled in.
    collection.Init();
    TakeLog();
  }
  Engine::Task<std::int32_t> Run(Engine::CancellationToken token = {}) {
    return collection.GenerateAndProcessOverlaysAsync(
        stack, [] { Log("generated"); }, [] { Log("queue completed"); }, token);
  }
  // Empties the whole log while picking out its lines, so hook lines that are not returned are
  // lost to later checks.
  Lines Asks() {
    Lines out;
    for (const auto& line : TakeLog())
      if (line.starts_with("ask") || line == "generated") out.push_back(line);
    return out;
  }
  // Searches the stack only; an overlay that was created but not stacked gives null.
  std::shared_ptr<UIViewController> ScreenNamed(const std::string& name) {
    for (const auto& s : stack->allViewControllers())
      if (NameOf(s.get()) == name) return s;
    return nullptr;
  }

  OverlayCollection collection;
  std::vector<std::shared_ptr<TestOverlayDefinition>> definitions;
};

// Asking and stacking go from the end of the list to its start, so A, the first definition, ends
// on top. Sorting orders rise the same way: C 0, B 1, A 2.
TEST_F(OverlayQueueTest, DueOverlaysAreStackedAtOnceAndTheLastFinalizedCompletesTheQueue) {
  // Left in the parameters beforehand; the ask for A must still report 0 entries.
  definitions[0]->parameters->Set("stale", Core::Value(1));
  auto run = Run();
  // The task is done before any overlay is closed. It reports how many were stacked and does not
  // wait for the player.
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_EQ(run.Result(), 3);
  EXPECT_EQ(Asks(), (Lines{"ask C params=0", "ask B params=0", "ask A params=0", "generated"}))
      << "asked from the last to the first, each with emptied parameters";
  engine.RunFrames(3);
  ASSERT_EQ(Names(), (Lines{"Home", "C", "B", "A"}));
  for (const auto& [name, order] : std::vector<std::pair<std::string, int>>{{"C", 0}, {"B", 1}, {"A", 2}}) {
    auto screen = ScreenNamed(name);
    EXPECT_EQ(screen->rootCanvas()->sortingOrder(), order) << name;
    EXPECT_EQ(screen->presentationMode, Mode::OverCurrentContext);
    EXPECT_EQ(screen->context()->Find("who")->StringView(), name);
  }
  TakeLog();
  stack->Remove(ScreenNamed("A"), false);
  stack->Remove(ScreenNamed("B"), false);
  engine.RunFrames(6);
  // C is closed last and on its own, so "queue completed" can be tied to the final overlay and not
  // to the first one closed.
  stack->Remove(ScreenNamed("C"), false);
  engine.RunFrames(3);
  Lines finals;
  for (const auto& line : TakeLog())
    if (line.starts_with("didShow") || line == "queue completed") finals.push_back(line);
  EXPECT_EQ(finals, (Lines{"didShow A", "didShow B", "didShow C", "queue completed"}));
}

// B is second in the list but gets order 0, because only the due overlays are numbered.
TEST_F(OverlayQueueTest, OnlyTheDueOnesAreShown) {
  definitions[0]->due = false;
  definitions[2]->due = false;
  EXPECT_EQ(Run().Result(), 1);
  engine.RunFrames(3);
  ASSERT_EQ(Names(), (Lines{"Home", "B"}));
  EXPECT_EQ(ScreenNamed("B")->rootCanvas()->sortingOrder(), 0);
  TakeLog();
  stack->Remove(ScreenNamed("B"), false);
  engine.RunFrames(3);
  EXPECT_NE(std::find(log.begin(), log.end(), "queue completed"), log.end());
}

TEST_F(OverlayQueueTest, NothingDueOrCancelledStillCompletesTheQueue) {
  for (auto& d : definitions) d->due = false;
  Engine::CancellationTokenSource cancel;
  cancel.Cancel();
  // With nothing due no overlay can ever finish the queue, so the run completes it itself. The
  // definitions are asked even though the token is already cancelled.
  EXPECT_EQ(Run(cancel.Token()).Result(), 0);
  EXPECT_EQ(TakeLog(), (Lines{"ask C params=0", "ask B params=0", "ask A params=0", "generated", "queue completed"}));

  for (auto& d : definitions) d->due = true;
  EXPECT_EQ(Run(cancel.Token()).Result(), 0);
  const auto lines = TakeLog();
  // Only the last two lines are compared, so the case leaves open which definitions a cancelled
  // run asks.
  EXPECT_EQ((Lines(lines.end() - 2, lines.end())), (Lines{"generated", "queue completed"}))
      << "a cancelled run completes too, so the main menu goes on";
  EXPECT_EQ(created["A"] + created["B"] + created["C"], 0) << "nothing is created";
  engine.RunFrames(3);
  EXPECT_EQ(Names(), Lines{"Home"});
}

// Two different failures in one run: B breaks when asked, C already at its restriction. Each is
// logged and costs only its own overlay, so A is still shown and the result is 1.
TEST_F(OverlayQueueTest, ABrokenDefinitionIsLoggedAndSkipped) {
  Engine::ConsoleCapture console;
  definitions[1]->fail = true;
  auto restriction = std::make_shared<FixedRestriction>();
  restriction->fail = true;
  definitions[2]->_restrictions = {restriction};
  definitions[2]->parameters->Set("kept", Core::Value(1));
  auto run = Run();
  ASSERT_TRUE(run.IsCompleted());
  EXPECT_EQ(run.Result(), 1);
  EXPECT_EQ(Asks(), (Lines{"ask B params=0", "ask A params=0", "generated"})) << "C's restriction failed: not asked";
  // Parameters are emptied just before the ask, so a definition stopped by its restriction keeps
  // what it had.
  EXPECT_TRUE(definitions[2]->parameters->ContainsKey("kept"));
  EXPECT_EQ(console.Entries().size(), 2u);
  engine.RunFrames(3);
  EXPECT_EQ(Names(), (Lines{"Home", "A"}));

  restriction->fail = false;
  restriction->available = false;
  definitions[1]->fail = false;
  TakeLog();
  // B works again and C is refused by a plain false, leaving B and A, two screens.
  // GenerateOverlaysAsync applies the same restriction check as a full run.
  EXPECT_EQ(collection.GenerateOverlaysAsync().Result().size(), 2u);
  EXPECT_EQ(TakeLog(), (Lines{"ask B params=0", "ask A params=0"})) << "a restricted definition is not asked";
}

// The screens are built, ordered 0 to 2 and returned, but the stack is left alone. Placing and
// disposing of them is then up to the caller.
TEST_F(OverlayQueueTest, GenerateOverlaysCreatesWithoutStacking) {
  auto screens = collection.GenerateOverlaysAsync().Result();
  ASSERT_EQ(screens.size(), 3u);
  Lines names;
  for (size_t i = 0; i < screens.size(); ++i) {
    names.push_back(NameOf(screens[i].get()));
    EXPECT_EQ(screens[i]->rootCanvas()->sortingOrder(), static_cast<int>(i));
  }
  EXPECT_EQ(names, (Lines{"C", "B", "A"}));
  engine.RunFrames(3);
  EXPECT_EQ(Names(), Lines{"Home"});
  TakeLog();
  screens[0]->HandleDestroy();
  EXPECT_EQ(TakeLog(), (Lines{"C:HandleDestroy", "didShow C"})) << "DidShow only; the queue is not completed";
}

// The template yields a plain screen, so the cast to an overlay fails. Unlike a broken definition
// this is not skipped: the whole run fails, and neither callback is called.
TEST_F(OverlayQueueTest, AScreenThatIsNoOverlayFailsTheRun) {
  Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>("Plain", [] {
    return MakeScreen("Plain")->GetGameObject()->SharedAs<Engine::GameObject>();
  });
  // Changes B through its shared deep link, so the collection picks up the new template.
  definitions[1]->_deeplink->viewControllerTemplate = "Plain";
  bool called = false;
  auto run = collection.GenerateAndProcessOverlaysAsync(stack, [&] { called = true; }, [&] { called = true; });
  EXPECT_THROW(run.Result(), Engine::InvalidCastException);
  EXPECT_FALSE(called);
}


TEST_F(OverlayQueueTest, TheRouterRunsAQueueByIdentifier) {
  auto object = Engine::GameObject::Create("Router");
  // Held inactive until SetParts has supplied the collections and the stack.
  object->SetActive(false);
  auto router = object->AddComponent<Router>();
  auto shared = std::make_shared<OverlayCollection>();
  shared->identifier = std::string(IRouter::OverlayConstants::main);
  // The router's collection shares the fixture's definitions, so switching A off here leaves C and
  // B for both of its calls.
  for (const auto& d : definitions) shared->GetAll().push_back(d);
  definitions[0]->due = false;
  router->SetParts(std::make_shared<DeeplinkCollection>(), {shared}, stack);
  object->SetActive(true);
  TakeLog();
  bool completed = false;
  auto run = router->GenerateAndProcessOverlaysAsync(IRouter::OverlayConstants::main, true, {}, [&] { completed = true; });
  EXPECT_EQ(run.Result(), 2);
  engine.RunFrames(3);
  EXPECT_EQ(Names(), (Lines{"Home", "C", "B"}));
  stack->Remove(ScreenNamed("B"), false);
  stack->Remove(ScreenNamed("C"), false);
  engine.RunFrames(6);
  EXPECT_TRUE(completed);
  // Generating again gives the same two, since showing and closing an overlay does not change
  // whether its definition is due.
  EXPECT_EQ(router->GenerateOverlaysAsync("main").Result().size(), 2u);
}

// Takes single overlays without a collection, so that handlers and completion can be watched
// alone.
class OverlayScreenTest : public NavigationFixture {};

TEST_F(OverlayScreenTest, FinalizeRunsTheHandlersInOrderThenCompletesTheCompletionOnce) {
  auto overlay = BuildOverlay("O", false);
  overlay->AddOnFinalize(MakeFinalizeHandler([] { Log("queue handler"); }));
  auto twice = MakeFinalizeHandler([] { Log("twice"); });
  overlay->AddOnFinalize(twice);
  // Added twice and removed once below, 2 - 1 = 1, so "twice" is logged a single time: a removal
  // takes away one entry, not every equal one.
  overlay->AddOnFinalize(twice);
  overlay->RemoveOnFinalize(twice);
  auto completion = std::make_shared<Engine::TaskCompletionSource<void>>();
  auto context = std::make_shared<Core::Dictionary>();
  context->Set("completion", Core::Value(completion));
  // The context has to be set before the screen loads, because loading is when the "completion"
  // entry gets its handler.
  overlay->SetContext(context);
  overlay->GetGameObject()->SetActive(true);
  // The frame lets ViewDidLoad run, which puts the completion behind the handlers added earlier.
  engine.RunFrames(1);
  auto waited = completion->Task();
  waited.OnCompleted([] { Log("completion done"); });
  TakeLog();
  overlay->HandleDestroy();
  EXPECT_EQ(TakeLog(), (Lines{"O:HandleDestroy", "queue handler", "twice", "completion done"}));
  EXPECT_TRUE(waited.IsCompleted());
  // Disposal releases the object by the next frame. The test's shared pointer still exists, so
  // this asks the object's state and not the pointer.
  engine.RunFrames(1);
  EXPECT_TRUE(overlay->isNullOrDestroyed()) << "released";
}

TEST_F(OverlayScreenTest, WithoutCompletionOrBeforeStartNothingBreaks) {
  // Has no context at all, so disposal finds no completion to complete and must cope with that.
  auto plain = BuildOverlay("P");
  engine.RunFrames(1);
  EXPECT_NO_THROW(plain->HandleDestroy());

  // Never activated, so ViewDidLoad does not run. Handlers added by hand are called all the same,
  // but the context's completion stays open, and anyone waiting on it would go on waiting.
  auto early = BuildOverlay("E", false);
  auto completion = std::make_shared<Engine::TaskCompletionSource<void>>();
  auto context = std::make_shared<Core::Dictionary>();
  context->Set("completion", Core::Value(completion));
  early->SetContext(context);
  early->AddOnFinalize(MakeFinalizeHandler([] { Log("handler"); }));
  TakeLog();
  early->HandleDestroy();
  EXPECT_EQ(TakeLog(), (Lines{"E:HandleDestroy", "handler"}));
  EXPECT_FALSE(completion->Task().IsCompleted()) << "its completion handler joins at ViewDidLoad";
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
